// An exercise page on the scripted host: a fresh program on the page's screen, with a
// working directory whose bmp/ holds a plain picture for every file the exercise
// pages draw (so the tests see exactly which pictures the page asked for), and
// helpers to click, type and read the messages shown.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/navigator.h"
#include "exercises/exercise_frame.h"
#include "exercises/session.h"
#include "platform/bmp_writer.h"
#include "app/menu_commands.h"
#include "app/lifecycle.h"
#include "app/screen_table.h"
#include "platform/scripted/qt_test_environment.h"
#include "platform/scripted/test_host.h"
#include "support/work_dir.h"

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
        for (int digit = 1; digit <= kMaxExercisesPerPage; ++digit) {
            names.push_back("su/" + std::to_string(digit) + "n.bmp");
            names.push_back("su/" + std::to_string(digit) + "a.bmp");
        }
        for (int number : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 50,
                           51, 52, 53})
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

class ExercisePageFixture {
public:
    explicit ExercisePageFixture(ScreenId screen = 213) {
        ensureQtApplication();
        writePlainPictures(folder);
        program.shell.screen = screen;
        setSolutionPanelRect(program.exercises);
        resetExerciseState(program.exercises);
        host.setEventSink(&events);
        host.showWindow();
        takeMessages();
    }
    ~ExercisePageFixture() { host.setEventSink(nullptr); }

    void click(int x, int y) {
        dispatchClick(program, host, x, y);
        host.flushPaint();
    }
    void click(Point at) { click(at.x, at.y); }
    void move(int x, int y) { dispatchMouseMove(program, host, x, y); }
    void select(int exercise) { click(exerciseColumn(exercise) + 10, 80); }
    void check() { click(kCheckClick); }
    void help() { click(kHelpClick); }
    // Types the texts into boxes 1, 2, ... of the screen.
    void type(const std::vector<std::string>& texts) {
        for (std::size_t box = 0; box < texts.size(); ++box) host.typeIntoBox(static_cast<int>(box) + 1, texts[box]);
    }

    // The program's messages ("info TEXT" or "stop TEXT", quoted) since the last call.
    std::vector<std::string> takeMessages() {
        std::vector<std::string> messages;
        const std::string all = transcript.str();
        std::istringstream lines(all.substr(m_read));
        m_read = all.size();
        const std::string prefix = "message \"NUMIRA\" ";
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(prefix, 0) == 0) messages.push_back(line.substr(prefix.size()));
        return messages;
    }
    bool drew(const std::string& entry) const {
        for (const std::string& drawn : host.drawnSinceLastPaint())
            if (drawn == entry) return true;
        return false;
    }
    // What the mouse movement to (x, y) drew.
    std::vector<std::string> drawnByMove(int x, int y) {
        const std::size_t before = host.drawnSinceLastPaint().size();
        move(x, y);
        const auto& drawn = host.drawnSinceLastPaint();
        return {drawn.begin() + static_cast<std::ptrdiff_t>(before), drawn.end()};
    }
    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const TestHost::EditBox* box : host.editBoxes()) texts.push_back(box->text.toStdString());
        return texts;
    }
    const ExerciseSlot& slot(int exercise, int topic = 1) const { return program.exercises.results.slot(topic, exercise); }
    const ExercisePageState& page(int topic = 1) const { return program.exercises.page(topic); }
    Rgb pixel(int x, int y) const {
        const QRgb value = host.screenImage().pixel(x, y);
        return {static_cast<std::uint8_t>(qRed(value)), static_cast<std::uint8_t>(qGreen(value)),
                static_cast<std::uint8_t>(qBlue(value))};
    }

    WorkDir folder;
    std::ostringstream transcript;
    TestHost host{{folder.path()}, transcript};
    Program program;
    ShellEvents events{program, host};

private:
    std::size_t m_read = 0;
};

inline const std::string kRightMessage = "info \"          Správne.          \"";
inline const std::string kWrongMessage = "stop \"          Nesprávne.          \"";

}  // namespace numira::testing
