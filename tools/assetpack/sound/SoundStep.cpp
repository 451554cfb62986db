/*
 * Turns the ".snd" recipes into build jobs that each synthesise and encode one sound. The recipes
 * are gone through twice: first for the instruments, then for the sounds, whose voice calls go to
 * a ScoreReader. The reader converts beats to seconds, collects the score and writes down the
 * arguments as the job's inputs. Notes and settings are thus read while planning, and only
 * synthesis and encoding are left to the job.
 */
#include "assetpack/sound/SoundStep.h"

#include <algorithm>

#include "assetpack/recipe/Recipes.h"
#include "assetpack/sound/Notation.h"
#include "assetpack/sound/Ogg.h"
#include "assetpack/sound/Synthesiser.h"

namespace dusk::pack {
namespace {

constexpr int musicRate = 22050;
constexpr double loudestPeak = 0.85;    // The encoder overshoots a little.
constexpr double shortestRamp = 0.002;  // Anything quicker clicks.

using Instruments = std::map<std::string, Call>;

Wave waveOf(const std::string& name) {
    static const std::map<std::string, Wave> waves = {{"sine", Wave::sine},     {"triangle", Wave::triangle},
                                                      {"saw", Wave::saw},       {"square", Wave::square},
                                                      {"string", Wave::string}, {"noise", Wave::noise}};
    if (!waves.contains(name)) failUnknown("wave", name);
    return waves.at(name);
}

Timbre timbreOf(const Scope& options) {
    // "800>200" sweeps the filter from the first part to the last; a single value is both ends, so
    // the cutoff stays put.
    const auto cutoffs = splitOutside(options.get("cutoff"), '>');
    if (cutoffs.empty()) throw std::runtime_error("the cutoff is empty");
    return {.wave = waveOf(options.get("wave")),
            .attack = std::max(options.number("attack"), shortestRamp),
            .decay = options.number("decay"),
            .release = std::max(options.number("release"), shortestRamp),
            .fmRatio = options.number("ratio"),
            .fmDepth = options.number("fm"),
            .detune = options.number("detune"),
            .vibrato = options.number("vibrato"),
            .vibratoRate = options.number("rate"),
            .cutoffStart = options.number(cutoffs.front()),
            .cutoffEnd = options.number(cutoffs.back()),
            .resonance = options.number("q"),
            .drive = options.number("drive")};
}

/// Collects the voices of one sound.
class ScoreReader {
public:
    ScoreReader(const Call& head, const Instruments& instruments) : instruments_(instruments) {
        static const Call signature("sound volume=0.7 reverb=0.15 bpm=60 bar=4 chords= loop=0 up=0");
        bindArguments(signature.arguments, head.arguments, head_);
        chords_ = splitOutside(head_.get("chords"), ' ');
        // Note lengths and positions are in beats, which at the default 60 bpm are seconds.
        beat_ = head_.number("60/bpm");
        // With chords the loop is as long as their bars and "loop" is ignored: 8 chords of 4 beats
        // at 120 bpm give 0.5 * 4 * 8 = 16 seconds.
        score.loopLength = beat_ * (chords_.empty() ? head_.number("loop") : head_.number("bar") * chords_.size());
        // synthesise scales the loudest sample to this, so the volume is a peak level, not a
        // factor on the voices.
        score.peak = std::clamp(head_.number("volume"), 0.0, loudestPeak);
        score.reverb = head_.number("reverb");
        if (score.loopLength > 0) score.sampleRate = musicRate;
        record(head);
    }

    void addVoice(const Call& call) {
        static const Call signature(
            "voice notes len=1 gain=1 at=0 up=0 until=0 level=1 wave=sine attack=0 decay=0 release=0.05 ratio=1 fm=0 "
            "detune=0 vibrato=0 rate=5.5 cutoff=0 q=0.8 drive=0");
        const auto instrument = instruments_.find(call.name);
        if (instrument == instruments_.end()) failUnknown("instrument", call.name);
        Call whole = instrument->second;
        // The call's own arguments follow the instrument's, and both are recorded, so editing an
        // instrument changes the inputs of the sounds that play it.
        whole.arguments.insert(whole.arguments.end(), call.arguments.begin(), call.arguments.end());
        record(whole);
        Scope options;
        bindArguments(signature.arguments, whole.arguments, options);

        const double until = options.number("until") * beat_;
        const Phrasing phrasing{.start = options.number("at") * beat_,
                                .step = options.number("len") * beat_,
                                .repeatUntil = until > 0 ? until : score.loopLength,
                                .semitones = options.number("up") + head_.number("up"),
                                .gain = options.number("gain*level"),
                                .chords = chords_,
                                .barLength = head_.number("bar") * beat_};
        score.voices.push_back({timbreOf(options), readNotes(options.get("notes"), phrasing)});
    }

    Score score;
    std::string inputs;

private:
    void record(const Call& call) {
        for (const Argument& argument : call.arguments) inputs += argument.key + "=" + argument.value + " ";
        inputs += '\n';
    }

    const Instruments& instruments_;
    Scope head_;
    std::vector<std::string> chords_;
    double beat_ = 1;
};

// A lone "instrument" without arguments counts as a sound; the test also ensures that
// readInstruments finds a first argument.
bool isInstrument(const Call& head) {
    return head.name == "instrument" && !head.arguments.empty();
}

Instruments readInstruments(const Recipes& recipes) {
    Instruments instruments;
    recipes.forEachAsset([&](const Call& head, const std::string&, const Line&, Scope&) {
        if (!isInstrument(head)) return;
        Call settings = head;
        // The first argument is the instrument's name; left in, it would be passed on among the
        // voice settings in addVoice.
        settings.arguments.erase(settings.arguments.begin());
        if (!instruments.emplace(head.arguments[0].value, settings).second) {
            throw std::runtime_error("the instrument exists already");
        }
    });
    return instruments;
}

}  // namespace

void planSounds(const Content& content, Build& build) {
    const Recipes recipes(content, ".snd");
    // All files are read for instruments first, so a sound can use one that is defined after it.
    const Instruments instruments = readInstruments(recipes);
    recipes.forEachAsset([&](const Call& head, const std::string& calls, const Line& line, Scope& scope) {
        if (isInstrument(head)) return;
        ScoreReader reader(head, instruments);
        recipes.runCalls(calls, line.body, scope, [&](const Call& call, const Scope&) { reader.addVoice(call); });
        // The reader ends with this callback, so the job takes its own copy of the score.
        build.add({line.place, {head.name + ".ogg"}, reader.inputs, [score = reader.score] {
                       return std::vector{encodeOgg(synthesise(score), score.sampleRate)};
                   }});
    });
}

}  // namespace dusk::pack
