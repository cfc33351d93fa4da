// SPDX-License-Identifier: GPL-3.0-or-later
#include "music/sdlsound/midisynth.h"
#include "support/installedsoundfonts.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr int sampleRate = 44100;
// Longer than our longest track plays before it loops (63 s).
constexpr int secondsRendered = 65;
// FluidSynth's own block: voices start and end only between blocks.
constexpr int framesPerBlock = 64;

class Polyphony : public ::testing::TestWithParam<std::string>
{
};

// A track that needs every voice the synthesizer holds has notes cut short
// to make room for new ones, and sounds other than it was written.
TEST_P(Polyphony, NoTrackNeedsAllTheVoicesTheSynthesizerHolds)
{
    for (const char *track : {"3.mid", "4.mid", "5.mid", "6.mid"}) {
        QFile file(QDir(QStringLiteral(PIKOL_SHIPPED_TRACKS)).filePath(QLatin1String(track)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << track;
        const QByteArray bytes = file.readAll();
        MidiSynth synth(GetParam());
        ASSERT_TRUE(synth.prepare(sampleRate));
        ASSERT_TRUE(synth.play(bytes.constData(), std::size_t(bytes.size()))) << track;
        std::array<std::int16_t, 2 * framesPerBlock> block{};
        int mostVoices = 0;
        for (int frames = 0; frames < secondsRendered * sampleRate; frames += framesPerBlock) {
            synth.render(block.data(), framesPerBlock);
            mostVoices = std::max(mostVoices, synth.voicesSounding());
        }
        EXPECT_GT(mostVoices, 0) << track;
        EXPECT_LT(mostVoices, MidiSynth::polyphony) << track;
    }
}

INSTANTIATE_TEST_SUITE_P(Installed, Polyphony, ::testing::ValuesIn(installedSoundFonts()),
                         [](const ::testing::TestParamInfo<std::string> &info) { return soundFontCaseName(info.param); });

} // namespace
