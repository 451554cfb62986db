/*
 * Turns effect statements into property lists for particle effects. planEffects runs the calls of
 * each asset, sends "emit" to emitterXml and "trail" to trailXml, and gathers what they return
 * into two arrays placed after the entries of the head. Each builder binds its statement to a
 * signature of defaults in a Section, which appends entries to one XML text in the order of the
 * put calls. The whole XML is ready before the job is added, so the same text serves as the job's
 * inputs and as its result.
 */
#include "assetpack/effects/EffectStep.h"

#include <algorithm>
#include <cmath>

#include "assetpack/jobs/PlistText.h"
#include "assetpack/recipe/Recipes.h"

namespace dusk::pack {
namespace {

// OpenGL's own numbers for its blend factors; they are written into the file as they stand.
constexpr int glOne = 1;
constexpr int glSourceAlpha = 770;
constexpr int glOneMinusSourceAlpha = 771;
constexpr int freePosition = 0;
constexpr int groupedPosition = 2;

/// One dictionary of an effect file, filled from the options of a statement.
class Section {
public:
    /// `signature` lists the statement's options with their defaults.
    Section(const Call& signature, const Call& call, const Scope& caller) : caller_(caller) {
        bindArguments(signature.arguments, call.arguments, options_);
    }

    const std::string& option(const char* name) const { return options_.get(name); }
    // Option texts are expressions evaluated in the caller's scope, not among the options, so
    // "size=w*2" uses the caller's w.
    double number(const std::string& text) const { return caller_.number(text); }
    bool isSet(const char* name) const { return isTrue(option(name)); }

    /// The two ends of "start>end"; a single value is both.
    std::pair<std::string, std::string> ends(const char* name, char separator = '>') const {
        // splitOutside drops empty pieces, so "5>" counts as the single value 5, while an empty
        // option has no part and throws. A separator inside brackets or quotes does not split,
        // which lets "(a>b)" stay a comparison.
        const auto parts = splitOutside(option(name), separator);
        if (parts.empty() || parts.size() > 2) throw std::runtime_error(std::string(name) + " takes one or two values");
        return {parts.front(), parts.back()};
    }

    void put(const std::string& key, double value) {
        const std::string text = numberText(value);
        // The XML type follows the text of the number: "0.5" becomes a real, "20" an integer.
        xml_ += plist::entry(key, plist::element(text.find('.') == std::string::npos ? "integer" : "real", text));
    }

    // A flag that is off leaves its key out altogether instead of writing false.
    void putFlag(const std::string& key, bool isOn) { xml_ += isOn ? plist::entry(key, "<true/>\n") : ""; }
    void putTexture() { xml_ += plist::entry("textureFileName", plist::text(option("texture") + ".png")); }

    /// "value~variance". Answers the value.
    double putVaried(const std::string& key, const std::string& varianceKey, const std::string& text) {
        // "90~180" puts 90 and a variance of 180; without a tilde the variance is written as 0.
        // Both halves may be expressions.
        const std::size_t tilde = text.find('~');
        const double value = number(text.substr(0, tilde));
        put(key, value);
        put(varianceKey, tilde == std::string::npos ? 0 : number(text.substr(tilde + 1)));
        return value;
    }

    // Each end may carry its own variance: "32~8>0" starts at 32 with variance 8 and ends at 0
    // with variance 0. A lone "32~8" gives both ends the same pair.
    void putChange(const std::string& startKey, const std::string& endKey, const char* name) {
        const auto [start, end] = ends(name);
        putVaried(startKey, startKey + "Variance", start);
        putVaried(endKey, endKey + "Variance", end);
    }

    void putPoint(const std::string& key, const char* name) {
        // A single value serves both axes, so "at=0" means 0,0. The key is a prefix: "gravity"
        // becomes "gravityx" and "gravityy".
        const auto [x, y] = ends(name, ',');
        put(key + "x", number(x));
        put(key + "y", number(y));
    }

    /// A single colour fades out.
    void putColors(const Palette& palette) {
        const auto [start, end] = ends("color");
        // Looks for the mark itself, not for the number of parts: "#fff" finishes as "#fff/0",
        // while "#fff>#f00" and even "#fff>" keep the finish colour as written.
        const bool fades = option("color").find('>') == std::string::npos;
        putColor("startColor", palette.color(start));
        putColor("finishColor", palette.color(fades ? end + "/0" : end));
    }

    const std::string& xml() const { return xml_; }

private:
    void putColor(const std::string& key, const Rgba& color) {
        put(key + "Red", color.r);
        put(key + "Green", color.g);
        put(key + "Blue", color.b);
        put(key + "Alpha", color.a);
    }

    // Held by reference, so a Section must not outlive the scope it was made with.
    const Scope& caller_;
    Scope options_;
    std::string xml_;
};

void putMotion(Section& section) {
    // Giving a radius is what selects the radial kind, written as emitterType 1 instead of 0. The
    // two kinds use separate options: a radial emitter ignores speed, gravity, push and swirl, and
    // the other kind ignores orbit.
    const bool isRadial = !section.option("radius").empty();
    section.put("emitterType", isRadial);
    section.putVaried("angle", "angleVariance", section.option("angle"));
    if (isRadial) {
        // The start of the change goes to maxRadius and its end to minRadius, so "radius=100>0"
        // runs from 100 to 0.
        section.putChange("maxRadius", "minRadius", "radius");
        section.putVaried("rotatePerSecond", "rotatePerSecondVariance", section.option("orbit"));
        return;
    }
    section.putVaried("speed", "speedVariance", section.option("speed"));
    section.putPoint("gravity", "gravity");
    section.putVaried("radialAcceleration", "radialAccelVariance", section.option("push"));
    section.putVaried("tangentialAcceleration", "tangentialAccelVariance", section.option("swirl"));
}

std::string emitterXml(const Call& call, const Scope& scope, const Palette& palette) {
    // Parsed once and shared by all calls. The empty defaults of radius and tilt mean "not given",
    // which the code below tells apart from 0.
    static const Call signature(
        "emit texture color=#fff count=20 life=0.5 time=-1 size=32 spin=0 at=0 area=0 angle=90~180 speed=0 gravity=0 "
        "push=0 swirl=0 radius= orbit=0 tilt= free=0 face=0 solid=0");
    Section section(signature, call, scope);
    const double life = section.putVaried("particleLifespan", "particleLifespanVariance", section.option("life"));
    const double time = section.number(section.option("time"));
    // An emitter gives off its capacity once per lifetime, so a burst of `count` needs a capacity to match.
    const double lifetimes = time > 0 && life > 0 ? life / time : 1;
    // With count=20, life=0.5 and time=0.25 the factor is 2 and the capacity 40; with time=2 it is
    // 0.25 and the capacity 5. The default time of -1 leaves the count as it is. Rounding up keeps
    // a small positive product from ending as no particles.
    section.put("maxParticles", std::ceil(section.number(section.option("count")) * lifetimes));
    section.put("duration", time);
    section.putTexture();
    section.putColors(palette);
    section.putChange("startParticleSize", "finishParticleSize", "size");
    section.putChange("rotationStart", "rotationEnd", "spin");
    section.putPoint("sourcePosition", "at");
    section.putPoint("sourcePositionVariance", "area");
    putMotion(section);
    // "tilt=0" still writes the key; only an empty tilt leaves it out.
    if (!section.option("tilt").empty()) section.put("rotationX", section.number(section.option("tilt")));
    section.put("positionType", section.isSet("free") ? freePosition : groupedPosition);
    section.putFlag("positionRotate", section.isSet("face"));
    // Solid particles cover what is behind them, with colours taken as already multiplied by
    // alpha; the others add their light to it.
    section.put("blendFuncSource", section.isSet("solid") ? glOne : glSourceAlpha);
    section.put("blendFuncDestination", section.isSet("solid") ? glOneMinusSourceAlpha : glOne);
    return plist::dictionary(section.xml());
}

std::string trailXml(const Call& call, const Scope& scope, const Palette& palette) {
    static const Call signature("trail color=#fff width=24>0 points=16 pop=2 fade=0 texture=p_trail solid=0 under=0");
    Section section(signature, call, scope);
    // Unlike an emitter's sizes, the widths have no variance entries, so they are evaluated whole.
    const auto [startWidth, endWidth] = section.ends("width");
    section.put("startWidth", section.number(startWidth));
    section.put("endWidth", section.number(endWidth));
    section.put("pointLimit", section.number(section.option("points")));
    section.put("popCount", section.number(section.option("pop")));
    // The one "fade" option sets all four rates, from "thinFadeStartWidthRate" to
    // "thinFadeEndAlphaRate".
    for (const std::string rate : {"StartWidth", "EndWidth", "StartAlpha", "EndAlpha"}) {
        section.put("thinFade" + rate + "Rate", section.number(section.option("fade")));
    }
    section.putTexture();
    section.putColors(palette);
    section.putFlag("normalPreDraw", section.isSet("under"));
    // The source factor stays source alpha even for a solid trail, unlike in emitterXml; only the
    // destination changes.
    section.put("blendFuncSource", glSourceAlpha);
    section.put("blendFuncDestination", section.isSet("solid") ? glOneMinusSourceAlpha : glOne);
    return plist::dictionary(section.xml());
}

// Answers bare entries, not a dictionary: planEffects appends the arrays to them, and
// plist::document wraps the whole.
std::string headXml(const Call& head, const Scope& scope) {
    static const Call signature("effect layer=10 face=0 flip=0 alpha=0");
    Section section(signature, head, scope);
    section.put("layerOrder", section.number(section.option("layer")));
    section.putFlag("positionRotate", section.isSet("face"));
    section.putFlag("flipRotate", section.isSet("flip"));
    section.putFlag("alphaApply", section.isSet("alpha"));
    return section.xml();
}

}  // namespace

void planEffects(const Content& content, const Palette& palette, Build& build) {
    const Recipes recipes(content, ".fx");
    recipes.forEachAsset([&](const Call& head, const std::string& calls, const Line& line, Scope& scope) {
        std::string emitters;
        std::string trails;
        recipes.runCalls(calls, line.body, scope, [&](const Call& call, const Scope& callScope) {
            // Checked first, so a misspelt part stops with an error instead of vanishing from the
            // effect.
            if (call.name != "emit" && call.name != "trail") failUnknown("effect part", call.name);
            if (call.name == "emit") emitters += emitterXml(call, callScope, palette);
            if (call.name == "trail") trails += trailXml(call, callScope, palette);
        });
        std::string xml = headXml(head, scope);
        // An effect without emitters gets no "particleSystem" key rather than an empty array;
        // trails are treated likewise.
        if (!emitters.empty()) xml += plist::entry("particleSystem", plist::element("array", emitters));
        if (!trails.empty()) xml += plist::entry("bladeSystem", plist::element("array", trails));
        // The lambda keeps its own copy of the XML because the job runs after this callback has
        // returned. Two effects of the same name would make the same file, which Build::add
        // refuses.
        build.add({line.place, {head.name + ".plist"}, xml, [xml] { return std::vector{plist::document(xml)}; }});
    });
}

}  // namespace dusk::pack
