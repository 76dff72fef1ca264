// An exercise page on the scripted host: a fresh program on the page's screen, with a
// working directory whose bmp/ holds a plain picture for every file the exercise
// pages draw (so the tests see exactly which pictures the page asked for), and
// helpers to click, type and read the messages shown.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "app/navigator.h"
#include "exercises/exercise_frame.h"
#include "exercises/session.h"
#include "platform/bmp_writer.h"
#include "support/screen_fixture.h"

namespace numira::testing {

struct PlainPicture {
    std::string path;  // under bmp/
    int width;
    int height;
    Rgb color;
};

// Every picture an exercise page draws, each a distinct flat colour.
inline const std::vector<PlainPicture>& exercisePagePictures() {
    static const std::vector<PlainPicture> pictures = [] {
        std::vector<PlainPicture> list{
            {"tmpl29.bmp", 800, 560, {255, 248, 231}}, {"tmpl30.bmp", 10, 10, {200, 0, 0}},
            {"tmpl31.bmp", 10, 10, {0, 0, 200}},       {"su/helpn.bmp", 70, 43, {60, 60, 160}},
            {"su/helpa.bmp", 70, 43, {90, 90, 220}},   {"su/neries.bmp", 30, 20, {150, 150, 150}},
            {"su/ano.bmp", 30, 20, {0, 200, 0}},       {"su/nie.bmp", 30, 20, {220, 0, 0}},
            {"su/otaznik.bmp", 16, 20, {230, 200, 0}}, {"t1/vlacik.bmp", 600, 90, {198, 139, 89}},
        };
        std::vector<std::string> names;
        for (int digit = 1; digit <= kMaxExercisesPerPage; ++digit)
            for (const char* look : {"n", "a", "s"})
                for (const char* mark : {"", "r", "h", "f"})
                    names.push_back("su/" + std::to_string(digit) + look + mark + ".bmp");
        for (int number :
             {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 50, 51, 52, 53})
            names.push_back((number < 10 ? "tmpl0" : "tmpl") + std::to_string(number) + ".bmp");
        std::uint8_t shade = 20;
        for (const std::string& name : names) {
            list.push_back({name, 40, 20, {shade, static_cast<std::uint8_t>(255 - shade), 128}});
            shade = static_cast<std::uint8_t>(shade + 3);
        }
        return list;
    }();
    return pictures;
}

inline void writePlainPictures(const WorkDir& folder) {
    std::filesystem::remove(folder.path() / "bmp");  // the link to the generated pictures
    for (const PlainPicture& picture : exercisePagePictures()) {
        const auto bytes = encodeBmp(Image(picture.width, picture.height, picture.color.argb()));
        folder.writeFile("bmp/" + picture.path, std::string(bytes->begin(), bytes->end()));
    }
}

inline constexpr Point kCheckClick{570, 500};
inline constexpr Point kHelpClick{600, 80};
inline constexpr Point kQuietClick{300, 180};  // on the page, on nothing that reacts

class ExercisePageFixture : public ScreenFixture {
public:
    explicit ExercisePageFixture(ScreenId screen = 213) {
        writePlainPictures(folder);
        setSolutionPanelRect(program.exercises);
        resetExerciseState(program.exercises);
        show(screen);
        takeVerdicts();
    }

    void select(int exercise) { click(exerciseColumn(exercise) + 10, 80); }
    void check() { click(kCheckClick); }
    void help() { click(kHelpClick); }
    const ExerciseSlot& slot(int exercise, int topic = 1) const {
        return program.exercises.results.slot(topic, exercise);
    }
    const ExercisePageState& page(int topic = 1) const { return program.exercises.page(topic); }
};

}  // namespace numira::testing
