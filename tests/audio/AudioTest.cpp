/*
 * Plays a generated tone through the audio engine and measures what reaches the device, so volume,
 * pause and stop are judged by the samples and not by the engine's own state alone. The fixture
 * writes the tone to a sandbox and captures the log. Tests then alternate between a command and a
 * measurement. Files that cannot be played are judged by the log, and a missing device by the exit
 * of a child process.
 */
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <thread>

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "support/Sandbox.h"
#include "support/Tone.h"

namespace {

using support::kToneAmplitude;

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        // The dummy driver consumes samples without any hardware. SDL reads the variable when it
        // opens the device, so it has to be set before that.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        sandbox.write("tone.mp3", support::mp3Tone(10));
    }

    /// The loudest sample in the next few buffers that go to the device.
    static int listen() {
        constexpr int kBuffers = 6;
        // The callback is a plain function pointer without captures and runs on the audio thread,
        // hence static and atomic.
        static std::atomic<int> loudest;
        static std::atomic<int> heard;
        loudest = heard = 0;
        const auto hear = [](void*, Uint8* bytes, int size) {
            const std::span samples(reinterpret_cast<const int16_t*>(bytes), size / sizeof(int16_t));
            // Takes the highest positive sample, not the largest magnitude, and reads the stream
            // as signed 16-bit samples.
            loudest = std::max<int>(loudest, *std::ranges::max_element(samples));
            ++heard;
        };
        Mix_SetPostMix(hear, nullptr);
        while (heard < kBuffers) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Unhooks the callback before the result is read, so no later buffer can change it.
        Mix_SetPostMix(nullptr, nullptr);
        return loudest;
    }

    static constexpr int kTolerance = kToneAmplitude / 8;
    support::Sandbox sandbox;
    support::LogCapture log;
    engine::Audio* audio = engine::Audio::getInstance();
};

TEST_F(AudioTest, EffectsFollowTheirVolumeAndPause) {
    audio->setEffectsVolume(0.5F);
    audio->playEffect("tone.mp3");
    ASSERT_EQ(audio->playingEffectCount(), 1);
    EXPECT_NEAR(listen(), kToneAmplitude / 2, kTolerance);
    audio->pauseAllEffects();
    EXPECT_EQ(listen(), 0);
    // A volume above 1 counts as 1: the tone comes back at its plain amplitude, not seven times as
    // loud.
    audio->setEffectsVolume(7);
    audio->resumeAllEffects();
    EXPECT_NEAR(listen(), kToneAmplitude, kTolerance);
    audio->stopAllEffects();
    EXPECT_EQ(listen(), 0);
}

TEST_F(AudioTest, MusicPausesResumesAndStops) {
    audio->playBackgroundMusic("tone.mp3", true);
    ASSERT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_NEAR(listen(), kToneAmplitude, kTolerance);
    audio->pauseBackgroundMusic();
    EXPECT_EQ(listen(), 0);
    audio->resumeBackgroundMusic();
    EXPECT_NEAR(listen(), kToneAmplitude, kTolerance);
    audio->stopBackgroundMusic();
    EXPECT_EQ(listen(), 0);
}

TEST_F(AudioTest, ABadFileIsLoggedOnce) {
    sandbox.write("damaged.mp3", "no sound in here");
    for (const char* file : {"missing.mp3", "damaged.mp3"}) {
        audio->playEffect(file);
        audio->playEffect(file);
        audio->playBackgroundMusic(file);
        // Three requests for each file, two as an effect and one as music, leave a single entry
        // between them.
        EXPECT_EQ(log.count(file), 1) << file;
    }
    EXPECT_EQ(audio->playingEffectCount(), 0);
}

// The device opens once a process, so only a process that has not opened it yet can find it missing.
TEST_F(AudioTest, AMissingDeviceIsLoggedOnce) {
    // This style starts the test program anew for the child, which therefore has no device open
    // yet. A plain fork would inherit the parent's state.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playWithoutDevice = [this] {
        setenv("SDL_AUDIODRIVER", "none", 1);
        audio->playEffect("tone.mp3");
        audio->playBackgroundMusic("tone.mp3");
        audio->pauseAllEffects();
        audio->resumeBackgroundMusic();
        // The death test matches its pattern against the standard error of the child, so the
        // captured entries have to be printed there.
        for (const std::string& error : log.errors()) std::fprintf(stderr, "%s\n", error.c_str());
        // The status carries the number of errors, so the expected 1 means exactly one entry for
        // all the calls above. Music that claims to play gives -1 and fails the match.
        const int status = audio->isBackgroundMusicPlaying() ? -1 : static_cast<int>(log.errors().size());
        // The exit passes over the fixture, whose sandbox would stay behind in the temporary folder.
        std::filesystem::remove_all(std::filesystem::path(sandbox.data()).parent_path().parent_path());
        std::exit(status);
    };
    EXPECT_EXIT(playWithoutDevice(), testing::ExitedWithCode(1), "without sound");
}

}  // namespace
