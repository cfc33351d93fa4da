// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamefolder/picturerequest.h"
#include "support/gzipped.h"
#include "support/tempfolder.h"

#include <QColor>

#include <vector>

namespace {

// Three megapixels: more than the window thread decodes itself.
const QSize largeSize(2000, 1500);

// Every answer a request gave, in order; nothing for a picture that cannot be shown.
struct Answers
{
    // The number of entries counts the answers, so an empty vector means not answered yet, while
    // one empty optional means answered without a picture.
    std::vector<std::optional<QImage>> given;

    // The recorder keeps a pointer to this object, so the Answers must stay alive and in place for
    // as long as a request may still call it.
    PictureRequest::Answer recorder()
    {
        return [this](const std::optional<QImage> &picture) { given.push_back(picture); };
    }
};

class PictureRequests : public InTempFolder
{
protected:
    void TearDown() override
    {
        // Decoding that a test left running is finished before the base class tears down. A failed
        // EXPECT, unlike an ASSERT, does not return, so that teardown runs even when the decoding
        // does not finish in time.
        EXPECT_TRUE(finishPictureDecoding(10000));
        InTempFolder::TearDown();
    }
};

TEST_F(PictureRequests, ASmallPictureIsAnsweredAtOnce)
{
    writePicture(QStringLiteral("maly.png"), Qt::red, {16, 16});
    PictureRequest request;
    Answers answers;
    // Nothing waits between this call and the count below, so the answer has to arrive from within
    // ask() itself.
    request.ask(folder(), QStringLiteral("maly.png"), {8, 8}, 1, answers.recorder());
    ASSERT_EQ(answers.given.size(), 1u);
    ASSERT_TRUE(answers.given[0].has_value());
    EXPECT_EQ(answers.given[0]->size(), QSize(8, 8));

    // The same request can be asked again, and its answer is added behind the first. No such file
    // was written, and that too is answered at once, with an empty optional.
    request.ask(folder(), QStringLiteral("chybi.png"), {8, 8}, 1, answers.recorder());
    ASSERT_EQ(answers.given.size(), 2u);
    EXPECT_FALSE(answers.given[1].has_value());
}

TEST_F(PictureRequests, ALargePictureIsAnsweredOnceTheWorkerHasDecodedIt)
{
    writePicture(QStringLiteral("velky.png"), Qt::blue, largeSize);
    PictureRequest request;
    Answers answers;
    request.ask(folder(), QStringLiteral("velky.png"), {105, 109}, 1, answers.recorder());
    EXPECT_TRUE(answers.given.empty());

    // The program may end meanwhile without waiting for it.
    EXPECT_TRUE(pictureDecodingUnderWay());

    ASSERT_TRUE(finishPictureDecoding(10000));
    EXPECT_FALSE(pictureDecodingUnderWay());
    ASSERT_EQ(answers.given.size(), 1u);
    ASSERT_TRUE(answers.given[0].has_value());
    // The picture is stretched to exactly the size asked for. Keeping the 4:3 shape of 2000×1500
    // would have given about 105×79 instead.
    EXPECT_EQ(answers.given[0]->size(), QSize(105, 109));
    EXPECT_EQ(QColor(answers.given[0]->pixel(50, 50)), QColor(Qt::blue));
}

TEST_F(PictureRequests, AGzippedDrawingIsDecodedByTheWorkerHoweverSmallItsFile)
{
    // A few kilobytes that unpack to a drawing of ten thousand shapes.
    QByteArray drawing = "<svg xmlns='http://www.w3.org/2000/svg' width='80' height='80'>";
    // Each rectangle is 45 bytes, so the drawing holds about 450,000 bytes, which shrink to little
    // because they all repeat.
    for (int shape = 0; shape < 10000; ++shape)
        drawing += "<rect width='80' height='80' fill='#00ff00'/>";
    drawing += "</svg>";
    writeBytes(QStringLiteral("kresba.svgz"), gzipped(drawing));
    PictureRequest request;
    Answers answers;
    request.ask(folder(), QStringLiteral("kresba.svgz"), {105, 109}, 1, answers.recorder());
    EXPECT_TRUE(answers.given.empty());

    ASSERT_TRUE(finishPictureDecoding(10000));
    ASSERT_EQ(answers.given.size(), 1u);
    ASSERT_TRUE(answers.given[0].has_value());
    EXPECT_EQ(QColor(answers.given[0]->pixel(50, 50)), QColor(Qt::green));
}

TEST_F(PictureRequests, ALargeFileThatIsNoPictureIsAnsweredWithNothing)
{
    // The name promises a PNG, but the 307,200 bytes are all 'x', so the failure shows only once
    // the worker tries to decode them.
    writeBytes(QStringLiteral("velky.png"), QByteArray(300 * 1024, 'x'));
    PictureRequest request;
    Answers answers;
    request.ask(folder(), QStringLiteral("velky.png"), {105, 109}, 1, answers.recorder());
    EXPECT_TRUE(answers.given.empty());

    ASSERT_TRUE(finishPictureDecoding(10000));
    ASSERT_EQ(answers.given.size(), 1u);
    EXPECT_FALSE(answers.given[0].has_value());
}

TEST_F(PictureRequests, APictureAskedForSinceIsTheOneShown)
{
    writePicture(QStringLiteral("velky.png"), Qt::blue, largeSize);
    writePicture(QStringLiteral("maly.png"), Qt::red, {16, 16});
    PictureRequest request;
    Answers answers;
    request.ask(folder(), QStringLiteral("velky.png"), {105, 109}, 1, answers.recorder());
    // Both asks want the same size, so only the colour tells which picture was answered. The count
    // of one shows that the blue one was dropped, not merely followed by the red.
    request.ask(folder(), QStringLiteral("maly.png"), {105, 109}, 1, answers.recorder());
    ASSERT_TRUE(finishPictureDecoding(10000));
    ASSERT_EQ(answers.given.size(), 1u);
    ASSERT_TRUE(answers.given[0].has_value());
    EXPECT_EQ(QColor(answers.given[0]->pixel(50, 50)), QColor(Qt::red));
}

TEST_F(PictureRequests, TwoPlacesAskingForOnePictureShareItsDecoding)
{
    writePicture(QStringLiteral("velky.png"), Qt::blue, largeSize);
    PictureRequest left;
    PictureRequest right;
    Answers leftAnswers;
    Answers rightAnswers;
    left.ask(folder(), QStringLiteral("velky.png"), {105, 109}, 1, leftAnswers.recorder());
    right.ask(folder(), QStringLiteral("velky.png"), {105, 109}, 1, rightAnswers.recorder());
    ASSERT_TRUE(finishPictureDecoding(10000));
    ASSERT_EQ(leftAnswers.given.size(), 1u);
    ASSERT_EQ(rightAnswers.given.size(), 1u);
    ASSERT_TRUE(leftAnswers.given[0].has_value() && rightAnswers.given[0].has_value());
    // Two separate decodings would give equal pixels but different cache keys. Equal keys mean
    // that both answers share the same image data.
    EXPECT_EQ(leftAnswers.given[0]->cacheKey(), rightAnswers.given[0]->cacheKey());
}

TEST_F(PictureRequests, ARequestGoneBeforeItsPictureIsDecodedIsNotAnswered)
{
    writePicture(QStringLiteral("velky.png"), Qt::blue, largeSize);
    Answers answers;
    {
        // The request dies at the end of this block, with its decoding still to finish. The
        // Answers outlive it, so a late answer would be recorded and seen below.
        PictureRequest request;
        request.ask(folder(), QStringLiteral("velky.png"), {105, 109}, 1, answers.recorder());
    }
    ASSERT_TRUE(finishPictureDecoding(10000));
    EXPECT_TRUE(answers.given.empty());
}

} // namespace
