// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/instance/heldrequests.h"
#include "app/instance/instancenames.h"
#include "app/instance/launchactivation.h"
#include "app/instance/startrequest.h"
#include "support/nativepathprinter.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <vector>

// What a later start hands over, as the bus and the local socket carry it,
// and how the game keeps it until it can take it.
namespace {

// The second file as an older system named it on a stick: no UTF-8.
const StartRequest fullRequest{{QStringLiteral("/home/jana/Výlet na hory #2.pikol"),
                                NativePath("/media/usb/V\xfdlet 100%.pikol")},
                               QStringLiteral("token-1"),
                               QStringLiteral("launcher-1-host_TIME4242")};

TEST(StartRequest, FilesGoAsFileUrisAndComeBackAsTheyWere)
{
    const QStringList uris = fileUris(fullRequest.files);
    ASSERT_EQ(uris.size(), 2);
    EXPECT_TRUE(uris.first().startsWith(QStringLiteral("file:///home/jana/"))) << uris.first().toStdString();
    // Each byte that is no UTF-8 percent-encoded, as GLib's file managers send it.
    EXPECT_EQ(uris.last(), QStringLiteral("file:///media/usb/V%FDlet%20100%25.pikol"));
    // The way back needs both parts: the files come from the URIs, the token and the startup id
    // from the platform data. The "#2" in the first name survives only if it was encoded, as a
    // bare # begins a fragment.
    EXPECT_EQ(requestFrom(uris, platformData(fullRequest)), fullRequest);
}

TEST(StartRequest, AUriThatNamesNoLocalFileIsLeftOut)
{
    // The first has a scheme other than file and the second has none at all; only the third names
    // a local file.
    const StartRequest request = requestFrom(
        {QStringLiteral("https://example.org/Moje.pikol"), QStringLiteral("Moje.pikol"),
         QStringLiteral("file:///tmp/Moje.pikol")},
        {});
    EXPECT_EQ(request.files, QList<NativePath>{QStringLiteral("/tmp/Moje.pikol")});
}

TEST(StartRequest, PlatformDataNamesWhatTheLauncherPassedAsGApplicationDoes)
{
    const QVariantMap data = platformData(fullRequest);
    EXPECT_EQ(data.value(QStringLiteral("activation-token")).toString(), fullRequest.activationToken);
    EXPECT_EQ(data.value(QStringLiteral("desktop-startup-id")).toString(), fullRequest.startupId);
    // An empty token or startup id gets no entry at all, not an entry with an empty text; the
    // files are not part of this map.
    EXPECT_TRUE(platformData(StartRequest{{QStringLiteral("/tmp/a.pikol")}, {}, {}}).isEmpty());
}

TEST(SocketMessage, IsTakenOnlyWhole)
{
    const QByteArray message = socketMessage(fullRequest);
    // Cuts the message at each length from nothing to one byte short. None of these may be
    // refused, since a socket can deliver a message in pieces of any size.
    for (qsizetype length = 0; length < message.size(); ++length)
        EXPECT_EQ(receivedMessage(message.left(length)).state, ReceivedMessage::State::Incomplete) << length;
    const ReceivedMessage whole = receivedMessage(message);
    EXPECT_EQ(whole.state, ReceivedMessage::State::Whole);
    EXPECT_EQ(whole.request, fullRequest);
}

TEST(SocketMessage, WhatIsNoRequestIsRefused)
{
    const QByteArray message = socketMessage(fullRequest);
    // One byte more than the length at the front announces is an error, not the start of a next
    // message.
    EXPECT_EQ(receivedMessage(message + 'x').state, ReceivedMessage::State::Refused);
    // A length past any request's, before the rest comes.
    EXPECT_EQ(receivedMessage(QByteArray::fromHex("7fffffff")).state, ReceivedMessage::State::Refused);
    // The message begins with its length in bytes 0 to 3, highest byte first; the mark begins at
    // byte 4 and the count of files is in bytes 8 to 11. Flipping one bit of byte 4 is enough to
    // spoil the mark.
    QByteArray otherMark = message;
    otherMark[4] = char(otherMark[4] ^ 0x01);
    EXPECT_EQ(receivedMessage(otherMark).state, ReceivedMessage::State::Refused);
    // A count of files that would not fit, as a list's count would make room for them.
    QByteArray manyFiles = message;
    manyFiles.replace(8, 4, QByteArray::fromHex("7fffffff"));
    EXPECT_EQ(receivedMessage(manyFiles).state, ReceivedMessage::State::Refused);
    // One byte is cut off and the length lowered to match, so the message counts as complete while
    // its contents run out early. That must be refused; waiting for more would never end.
    QByteArray cutShort = message.left(message.size() - 1);
    cutShort[3] = char(cutShort[3] - 1);
    EXPECT_EQ(receivedMessage(cutShort).state, ReceivedMessage::State::Refused);
}

TEST(InstanceNames, TwoFoldersHaveNamesOfTheirOwn)
{
    const InstanceNames first = instanceNames(QStringLiteral("/home/jana/.local/share/pikol"));
    const InstanceNames again = instanceNames(QStringLiteral("/home/jana/.local/share/pikol"));
    const InstanceNames other = instanceNames(QStringLiteral("/home/jana/hry/pikol"));
    EXPECT_EQ(first.busName, again.busName);
    EXPECT_EQ(first.socketName, again.socketName);
    EXPECT_NE(first.busName, other.busName);
    EXPECT_NE(first.socketName, other.socketName);
    // A bus name a.b goes with the object path /a/b. The copy is needed because replace() changes
    // the string it is called on.
    EXPECT_EQ(first.objectPath, QLatin1Char('/') + QString(first.busName).replace(QLatin1Char('.'), QLatin1Char('/')));
}

TEST(StartupId, NamesTheTimeTheLauncherMadeIt)
{
    EXPECT_EQ(startupTime(QStringLiteral("openbox-1234-host-pikol-0_TIME987654")), 987654u);
    // The last _TIME counts, so this is 20 and not 1. Without the mark, or with no number after
    // it, there is no time, which is not the same as a time of 0.
    EXPECT_EQ(startupTime(QStringLiteral("x_TIME1_TIME20")), 20u);
    EXPECT_EQ(startupTime(QStringLiteral("openbox-1234-host-pikol-0")), std::nullopt);
    EXPECT_EQ(startupTime(QStringLiteral("x_TIMEsoon")), std::nullopt);
}

// The receiver's log: "+" and the file when a request comes in, "-" when the
// receiver is done with it.
class Held : public ::testing::Test
{
protected:
    // `meanwhile` runs between the two entries, so a request delivered inside another would show
    // as +a +b -b -a.
    HeldRequests::Receiver logging(std::function<void(const StartRequest &)> meanwhile = {})
    {
        return [this, meanwhile](const StartRequest &request) {
            log.push_back("+" + request.files.value(0).bytes().toStdString());
            if (meanwhile)
                meanwhile(request);
            log.push_back("-" + request.files.value(0).bytes().toStdString());
        };
    }

    HeldRequests held;
    std::vector<std::string> log;
};

TEST_F(Held, RequestsWaitForTheReceiverAndComeInOrder)
{
    held.keep(StartRequest{{QStringLiteral("a")}, {}, {}});
    held.keep(StartRequest{{QStringLiteral("b")}, {}, {}});
    // Running the event loop with no receiver set must neither lose the requests nor deliver them.
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.empty());

    held.deliverTo(logging());
    EXPECT_TRUE(log.empty()) << "handed over within the call that set the receiver";
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"+a", "-a", "+b", "-b"}));

    held.keep(StartRequest{{QStringLiteral("c")}, {}, {}});
    EXPECT_EQ(log.size(), 4u) << "handed over within the call that kept it";
    QCoreApplication::processEvents();
    EXPECT_EQ(log.back(), "-c");
}

TEST_F(Held, ARequestThatComesWhileOneIsTakenWaitsForIt)
{
    held.deliverTo(logging([this](const StartRequest &request) {
        // Only the first request keeps another one; without this check each "b" would bring the
        // next without end.
        if (request.files.value(0) != QStringLiteral("a"))
            return;
        // As a message box's event loop runs while the receiver waits in it.
        held.keep(StartRequest{{QStringLiteral("b")}, {}, {}});
        // Gives the second request its chance to come in while the first is still being taken. It
        // has to stay back until the receiver returns, and the outer processEvents() below then
        // delivers it too.
        QCoreApplication::processEvents();
    }));
    held.keep(StartRequest{{QStringLiteral("a")}, {}, {}});
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (std::vector<std::string>{"+a", "-a", "+b", "-b"}));
}

} // namespace
