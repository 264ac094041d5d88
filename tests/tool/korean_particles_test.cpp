// Particles follow the sound the word ends in.
#include <gtest/gtest.h>

#include "tool/korean_particles.h"

namespace {

using tool::Particle;

// Runs words through with_particle and compares the result. Closing quotes and brackets are passed
// over and digits count as read aloud: 7 is "chil", so it takes 을. 길 takes 로 despite its final
// consonant, and Latin letters get both forms.
TEST(KoreanParticles, FollowTheLastSound) {
    const struct {
        const char* word;
        Particle particle;
        const char* expected;
    } cases[] = {
        {"열쇠", Particle::object, "열쇠를"},
        {"'은칼'", Particle::object, "'은칼'을"},
        {"스위치 7번", Particle::object, "스위치 7번을"},
        {"돈 100", Particle::topic, "돈 100은"},
        {"돈 25", Particle::topic, "돈 25는"},
        {"(25,3)", Particle::subject, "(25,3)이"},
        {"(4,2)", Particle::subject, "(4,2)가"},
        {"'박쥐'", Particle::subject, "'박쥐'가"},
        {"길", Particle::towards, "길로"},
        {"집", Particle::towards, "집으로"},
        {"'abc'", Particle::object, "'abc'을(를)"},
    };
    for (const auto& c : cases) EXPECT_EQ(tool::with_particle(c.word, c.particle), c.expected);
}

} // namespace
