/*
 * Builds small recipe files into pictures, plists, effects and sounds inside a temporary folder
 * and checks what comes out. A test writes its content, runs the planners and their jobs through
 * build or firstError, and then reads the results back from the assets folder. Both folders last
 * as long as the test, so a later build meets the output of the earlier one; the checks on what is
 * made again depend on that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>
#include <webp/decode.h>

#include <algorithm>
#include <filesystem>

#include "assetpack/effects/EffectStep.h"
#include "assetpack/rigs/RigStep.h"
#include "assetpack/sheets/PictureStep.h"
#include "assetpack/sound/SoundStep.h"
#include "engine/files/Plist.h"

namespace dusk::pack {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

class AssetRecipes : public testing::Test {
protected:
    // Every test starts with this kit: the layer "fill" is a box that is red unless a colour is
    // given, and the variant "dim" halves the brightness.
    AssetRecipes() {
        write("kit.art",
              "color red=#f00 blue=#00f\n"
              "variant dim bright=0.5\n"
              "def fill color=red\n"
              "  flat $color box\n");
    }
    ~AssetRecipes() override { fs::remove_all(root_); }

    void write(const std::string& name, const std::string& text) { writeFile(root_ + "/content/" + name, text); }
    std::string assetPath(const std::string& name) const { return root_ + "/assets/" + name; }
    std::string asset(const std::string& name) const { return readFile(assetPath(name)); }

    // Reads the content folder afresh, so files rewritten since the last build count. The tool
    // version is handed to the run, and a new one causes everything to be made again.
    BuildReport build(const std::string& toolVersion = "1") {
        const Content content(root_ + "/content");
        const Studio studio(content);
        Build jobs;
        planPictures(studio, jobs);
        planCast(studio.cast(), jobs);
        planEffects(content, studio.palette(), jobs);
        planSounds(content, jobs);
        return jobs.run(root_ + "/assets", toolVersion);
    }

    // Runs a whole build, so tests also use it as their build step; an empty result means success.
    // Mistakes reach it in two ways, as an exception or as an entry in the report, and both come
    // back as text.
    std::string firstError() {
        try {
            const auto errors = build().errors;
            return errors.empty() ? "" : errors[0];
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    PlistDict framesOf(const std::string& sheet) const {
        return parsePlist(asset(sheet + ".plist")).value()["frames"].asDict();
    }

    /// The top left pixel of a frame, as 0xRRGGBBAA.
    unsigned firstPixel(const std::string& sheet, const PlistDict& frame) const {
        return pixelOf(sheet + ".webp", frame, false);
    }

    /// The top left or the middle pixel of a frame in the texture, as 0xRRGGBBAA.
    unsigned pixelOf(const std::string& texture, const PlistDict& frame, bool middle) const {
        int x = 0, y = 0, across = 0, down = 0, width = 0, height = 0;
        // The plist writes a frame as "{{x,y},{width,height}}", in pixels of the texture.
        std::sscanf(frame["frame"].asString().c_str(), "{{%d,%d},{%d,%d}}", &x, &y, &across, &down);
        if (middle) x += across / 2, y += down / 2;
        const std::string file = asset(texture);
        // The decoder allocates the pixels itself, hence WebPFree as the deleter. It also fills in
        // the texture's width, which the next step needs to skip whole rows.
        const std::unique_ptr<std::uint8_t, decltype(&WebPFree)> pixels(
            WebPDecodeRGBA(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), &width, &height), WebPFree);
        const std::uint8_t* pixel = pixels.get() + 4 * (y * width + x);
        // The first byte is made unsigned because 0xff << 24 does not fit into an int.
        return unsigned{pixel[0]} << 24 | pixel[1] << 16 | pixel[2] << 8 | pixel[3];
    }

private:
    // The process id keeps test programs that run at the same time out of each other's folders.
    std::string root_ = fs::temp_directory_path() / ("asset-recipes-" + std::to_string(getpid()));
};

TEST_F(AssetRecipes, ASheetGathersTrimmedFramesAndVariantsFromSeveralFiles) {
    write("a.art", "sheet ui\nmark 400x200 fill 20x10 ^330,30 opacity=0.6 +dim:other\n");
    // The loop takes its values in pairs: i=1 with red gives dot_01, and i=2 with blue gives
    // dot_02.
    write("b.art", "sheet ui\nfor i,color in 1,red 2,blue: dot_${pad(i,2)} ${i*8} fill $color\n");
    ASSERT_EQ(firstError(), "");

    const PlistDict frames = framesOf("ui");
    const PlistDict& mark = frames["mark.png"].asDict();
    EXPECT_THAT(mark["frame"].asString(), testing::EndsWith("{20,10}}"));
    // The offset runs from the middle of the untrimmed picture to the middle of the trimmed one:
    // 330 - 400 / 2 = 130 and 30 - 200 / 2 = -70.
    EXPECT_EQ(mark["offset"].asString(), "{130,-70}");
    EXPECT_EQ(mark["sourceSize"].asString(), "{400,200}");
    // An opacity of 0.6 is 0.6 * 255 = 153 = 0x99. With premultiplied alpha the red would be 0x99
    // as well instead of 0xff.
    EXPECT_EQ(firstPixel("ui", mark), 0xff000099) << "alpha is straight";
    EXPECT_EQ(firstPixel("ui", frames["dot_02.png"].asDict()), 0x0000ffffu);
    // "+dim:other" puts the variant into another sheet under the name mark_dim. Its red is halved
    // to 0x80 while the alpha stays.
    EXPECT_EQ(firstPixel("other", framesOf("other")["mark_dim.png"].asDict()), 0x80000099);
}

TEST_F(AssetRecipes, ALongCaptionShrinksToItsBoxAndLosesNoLetters) {
    write("text/shop.csv", "id,note,ko,en\ng_long,,,\"HHHHHHHHHHHHHHH, HHHHHHHHHHHHHHH\"\n");
    write("a.art",
          "def text words color=red px=30 align=center edge=0 ink=blue font=Serif\n"
          "  letters\n"
          "sheet ui\n"
          "caption 400x40 text g_long 200x40\n");
    ASSERT_EQ(firstError(), "");

    int width = 0;
    std::sscanf(framesOf("ui")["caption.png"].asDict()["frame"].asString().c_str(), "{{%*d,%*d},{%d", &width);
    // Frames are trimmed to what is drawn, so this is the width of the text itself. A text that
    // was cut off would be narrower than its box of 200, and one that did not shrink would be
    // wider.
    EXPECT_NEAR(width, 200, 3);
}

TEST_F(AssetRecipes, OnlyWhatChangedIsMadeAgainAndStaleFilesGo) {
    write("a.art", "sheet reds\na 8 fill\nsheet blues\nb 8 fill blue\nloose\nold.webp 8 fill blue\n");
    // The three are the two sheets and the loose picture.
    EXPECT_EQ(build().made, 3);
    EXPECT_EQ(build().made, 0);

    // Only the red sheet has a new recipe. The loose picture is no longer in any recipe, so the
    // build deletes its file.
    write("a.art", "sheet reds\na 8 fill red-10\nsheet blues\nb 8 fill blue\n");
    EXPECT_EQ(build().made, 1);
    EXPECT_FALSE(fs::exists(assetPath("old.webp")));

    // A missing output is made again although its recipe is unchanged.
    fs::remove(assetPath("blues.webp"));
    EXPECT_EQ(build().made, 1);
    EXPECT_EQ(build("2").made, 2);
}

TEST_F(AssetRecipes, ErrorsNameTheStatementAndAreReportedUntilMended) {
    // Each statement lands on the second line of bad.art, after the sheet, which is why every
    // message must name "bad.art:2". In the last case the layer that uses itself is defined
    // further down, yet the line that draws it is named.
    const std::pair<const char*, const char*> faults[] = {{"a 8 fil", "unknown layer \"fil\""},
                                                          {"a 8 fill mauve", "unknown colour \"mauve\""},
                                                          {"a 8 fill colour=red", "unknown parameter"},
                                                          {"a 8 fill size=w/", "a value is missing"},
                                                          {"a 8 fill +shiny", "unknown variant"},
                                                          {"for i in 1..2: a 8 fill", "is also drawn at"},
                                                          {"a 8 <rect <", "bad SVG"},
                                                          {"a 8 loop\ndef loop\n  loop", "uses itself"}};
    for (const auto& [statement, problem] : faults) {
        write("bad.art", std::string("sheet ui\n") + statement + "\n");
        // The second run checks that a failed build is not remembered as done, which would silence
        // the error.
        for (int run = 0; run < 2; ++run) EXPECT_THAT(firstError(), AllOf(HasSubstr("bad.art:2"), HasSubstr(problem)));
    }
}

TEST_F(AssetRecipes, TheFiguresOfAPageShareOneTextureUntilTheFileEnds) {
    // The part's box reaches from -20 to 20 across and from -40 to 0 down. Its colour is left open
    // as ${ink}, which the rig's material fills with the colour that each figure passes.
    write("cast/parts/p.svg",
          "<svg>\n<g id=\"box\"><rect x=\"-20\" y=\"-40\" width=\"40\" height=\"40\" fill=\"${ink}\"/></g>\n</svg>\n");
    write("cast/rigs/box.rig",
          "def box paint\n"
          "  material ink $paint\n"
          "  bone root - 0 0\n"
          "  draw root box\n"
          "  clip still\n"
          "    move root.y 0\n"
          "  clip hop\n"
          "    move root.y 0 -30@1\n"
          "  state idle still\n"
          "  state walk hop pictures=3 hold=2 loop\n");
    // A page holds the figures that follow it in the same file. So green, which stands before it,
    // and grey, which stands in the next file, have textures of their own.
    write("cast/cast.rig", "green | box #00ff00\npage crowd\nred | box #ff0000\nblue | box #0000ff\n");
    write("cast/more.rig", "grey | box #808080\n");
    ASSERT_EQ(firstError(), "");

    const std::pair<const char*, const char*> textureOf[] = {
        {"green", "green.webp"}, {"red", "crowd.webp"}, {"blue", "crowd.webp"}, {"grey", "grey.webp"}};
    std::map<std::string, unsigned> middleOf;
    for (const auto& [figure, texture] : textureOf) {
        for (const char* state : {"idle", "walk"}) {
            const PlistDict animation = parsePlist(asset(std::string(figure) + "_" + state + ".plist")).value();
            EXPECT_EQ(animation["image"].asString(), texture) << figure;
            for (const auto& [name, frame] : animation["frames"].asDict())
                middleOf[name] = pixelOf(texture, frame.asDict(), true);
        }
    }
    EXPECT_FALSE(fs::exists(assetPath("red.webp")));
    // Each of the four figures has one frame for idle and six for walk, three pictures times a
    // hold of two, which makes 28 different names.
    EXPECT_EQ(middleOf.size(), 4 * (1 + 6));
    for (const auto& [name, pixel] : middleOf) {
        const unsigned colour = name.starts_with("red")    ? 0xff0000ff
                                : name.starts_with("blue") ? 0x0000ffff
                                : name.starts_with("grey") ? 0x808080ff
                                                           : 0x00ff00ff;
        EXPECT_EQ(pixel, colour) << name;
    }

    write("cast/cast.rig", "page crowd again\nred | box #ff0000\n");
    EXPECT_THAT(firstError(), AllOf(HasSubstr("cast.rig:1"), HasSubstr("page [NAME]")));
    // A figure on its own names its texture after itself, so the figure "crowd" and the page
    // "crowd" both claim crowd.webp.
    write("cast/cast.rig", "crowd | box #0000ff\npage crowd\nred | box #ff0000\n");
    EXPECT_THAT(firstError(), HasSubstr("\"crowd.webp\" is made twice"));
}

TEST_F(AssetRecipes, ABurstGetsTheCapacityToGiveOffItsCount) {
    write("a.fx",
          "def pop color\n  emit p_dot $color count=10 life=0.5 time=0.1 size=30~5>4\nhit layer=-99 | pop blue\n");
    ASSERT_EQ(firstError(), "");
    const std::string effect = asset("hit.plist");
    // Ten particles in 0.1 s are 100 a second. At that rate and a life of 0.5 s, 100 * 0.5 = 50
    // would be alive at once, so the capacity must be 50 for the burst to give off its 10.
    EXPECT_EQ(parsePlist(effect).value()["layerOrder"].asInt(), -99);
    EXPECT_THAT(effect, AllOf(HasSubstr("maxParticles</key><integer>50<"),
                              HasSubstr("startParticleSizeVariance</key><integer>5<"),
                              HasSubstr("finishColorAlpha</key><integer>0<")));
}

TEST_F(AssetRecipes, ALoudLoopHasItsExactLengthNeverClipsAndIsReproducible) {
    write("a.snd",
          "instrument buzz wave=saw release=1\nloop volume=9 bpm=240 chords=\"a2m f2\" | buzz ^1+^3+^5 gain=50\n");
    ASSERT_EQ(firstError(), "");
    const std::string first = asset("loop.ogg");
    // The new tool version forces the sound to be made again, so the next check compares two
    // separate encodings byte by byte.
    EXPECT_EQ(build("2").made, 1);
    EXPECT_TRUE(asset("loop.ogg") == first);

    SF_INFO format{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(assetPath("loop.ogg").c_str(), SFM_READ, &format),
                                                             sf_close);
    ASSERT_TRUE(file);
    // The buffer has room for more than the expected length, so a loop that is too long shows up
    // as a larger count. Samples that are not read stay 0 and do not affect the peak.
    std::vector<float> samples(3 * format.samplerate);
    EXPECT_EQ(sf_read_float(file.get(), samples.data(), samples.size()), 2 * format.samplerate);
    const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
    // The volume of 9 and the gain of 50 ask for far more than full scale. The peak must stay
    // below 1 without the loop becoming quiet.
    EXPECT_THAT(std::max(-*lowest, *highest), AllOf(testing::Gt(0.5f), testing::Lt(1.0f)));
}

}  // namespace
}  // namespace dusk::pack
