/*
 * Checks when Play resumes and when it starts anew, by counting the starts that the audio service
 * records.
 */
#include "engine/audio_source.h"

#include "tests/support/scripted_player.h"
#include "tests/support/test_services.h"

namespace ostrevan::test {
namespace {

using Music = ScriptedPlayer;

TEST_F(Music, GoesOnAfterAPauseAndStartsOverAfterAStop) {
    Launch();
    AudioSource& music = Object::Create("music").Add<AudioSource>("LoginMusic", /*loop=*/true);
    const auto& starts = services().audio.started;

    music.Pause();
    music.Play();
    music.Pause();
    EXPECT_FALSE(music.playing());
    music.Play();
    EXPECT_TRUE(music.playing());
    // The second Play resumed the paused music, which is not recorded as a start.
    EXPECT_EQ(starts.size(), 1);

    music.Pause();
    // Stop also clears the pause, so the next Play begins again.
    music.Stop();
    music.Play();
    EXPECT_EQ(starts.size(), 2);
}

}  // namespace
}  // namespace ostrevan::test
