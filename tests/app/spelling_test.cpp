// Every text the program can show, through the Slovak dictionary of Debian's
// hunspell-sk: what each screen of the screen table paints, every dialog and menu
// text, every exercise's statement, figures and panels, the labels drawn into the
// pictures, and every message the other test programs saw the program show. Words the
// dictionary lacks on purpose (mathematical terms, names, syllables split at a line's
// end) are listed in spelling_allowed.txt.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/lifecycle.h"
#include "app/screen_table.h"
#include "app/topic_rooms.h"
#include "ui/math_text.h"
#include "ui/player_names.h"
#include "ui/slovak_plural.h"
#include "games/memory/properties.h"
#include "games/nim/rules.h"
#include "exercises/exercise_pages.h"
#include "platform/scripted/test_host.h"
#include "launch/data_folder.h"
#include "app/dialog_list.h"
#include "resources/menu.h"
#include "support/work_dir.h"

namespace numira {
namespace {

namespace fs = std::filesystem;

// A text shown by the program and where it was found.
struct ShownText {
    std::string text;
    std::string source;
};

std::string withoutMnemonics(std::string text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '&' || (i + 1 < text.size() && text[i + 1] == '&')) out += text[i];
    return out;
}

// The quoted text of a recorded `text X Y #RRGGBB "TEXT"` entry.
std::string unquote(const std::string& quoted) {
    std::string out;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] == '\\' && i + 2 < quoted.size()) {
            ++i;
            out += quoted[i] == 'n' ? '\n' : quoted[i];
        } else {
            out += quoted[i];
        }
    }
    return out;
}

// One line per text for the dictionary: a word split with a hyphen at a line's end is
// joined again, line breaks become blanks.
std::string oneLine(const std::string& text) {
    static const std::regex split(R"re(-[ ]*(\r?\n[ ]*)+)re");
    // File names (DATA/users.dat) are no words.
    static const std::regex path(R"re([A-Za-z0-9_.]+/[A-Za-z0-9_./]+)re");
    std::string line = std::regex_replace(std::regex_replace(text, split, ""), path, "");
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return line;
}

// What every screen of the screen table paints, on a fresh program.
void addScreenTexts(std::vector<ShownText>& texts) {
    testing::WorkDir folder;
    folder.writeDataFilesWithPupil();
    for (const ScreenEntry& screen : screenTable()) {
        std::ostringstream transcript;
        testing::TestHost host({folder.path()}, transcript);
        Program program;
        ShellEvents events(program, host);
        host.setEventSink(&events);
        startUp(program, host);
        program.shell.screen = screen.code;
        host.showWindow();
        for (const std::string& entry : host.drawnSinceLastPaint()) {
            if (!entry.starts_with("text ")) continue;
            const std::size_t quote = entry.find('"');
            texts.push_back({unquote(entry.substr(quote)), "screen " + std::to_string(screen.code)});
        }
        host.setEventSink(nullptr);
    }
}

void addTemplateTexts(std::vector<ShownText>& texts) {
    for (const DialogTemplate* dialog : dialogs::allDialogTemplates()) {
        if (dialog->caption) texts.push_back({dialog->caption, std::string("dialog ") + dialog->name});
        for (const ControlTemplate& control : dialog->controls)
            if (control.text && *control.text)
                texts.push_back({withoutMnemonics(control.text), std::string("dialog ") + dialog->name});
    }
    for (const Menu& menu : menuBar()) {
        texts.push_back({withoutMnemonics(menu.title), "menu"});
        for (const MenuItem& item : menu.items)
            if (item.text) texts.push_back({withoutMnemonics(item.text), "menu"});
    }
}

void addExerciseTexts(std::vector<ShownText>& texts) {
    for (int topic = 1; topic <= 5; ++topic) {
        int number = 0;
        for (const ExerciseDefinition& exercise : topicRoom(topic).exercises()) {
            const std::string source = "topic " + std::to_string(topic) + " exercise " + std::to_string(++number);
            for (const char* text : {exercise.statement, exercise.hint, exercise.solution})
                if (text) texts.push_back({text, source});
            for (const FigureText& figure : exercise.figureTexts) texts.push_back({figure.text, source});
            for (const PageFormula& formula : exercise.formulas)
                texts.push_back({formulaPlainText(formula.formula), source});
        }
    }
}

// The labels the picture program draws: its string literals that are not file names,
// font names or formats.
void addPictureLabels(std::vector<ShownText>& texts) {
    const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    for (const auto& entry : fs::directory_iterator(fs::path(NUMIRA_SOURCE_DIR) / "assets")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            // Not labels: includes, comments, picture-set names, messages to the console.
            line = line.substr(0, line.find("//"));
            if (line.starts_with("#include") || line.find("NUMIRA_PICTURE_SET") != std::string::npos ||
                line.find("printf") != std::string::npos || line.find(".save(") != std::string::npos)
                continue;
            for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it) {
                const std::string text = (*it)[1];
                static const std::regex fileName(R"re(\.[A-Za-z0-9]{2,4}$)re");
                if (text.find_first_of("/%") != std::string::npos || std::regex_search(text, fileName)) continue;
                texts.push_back(
                    {unquote("\"" + text + "\""), "picture label in assets/" + entry.path().filename().string()});
            }
        }
    }
}

// What the game boards write as a game goes on: the wrong claims, the moves of NIM
// with every count a tray holds, the points and the player names by default.
void addGameTexts(std::vector<ShownText>& texts) {
    for (const PexesoProperty& property : kPexesoProperties) texts.push_back({property.wrongClaim, "memory board"});
    for (int points = -5; points <= 30; ++points)
        texts.push_back({countWithNoun(points, kPointsForms), "memory board"});
    texts.push_back({"nikto za výber", "memory board"});
    for (int player = 1; player <= 5; ++player) texts.push_back({defaultPlayerName(player, ""), "player names"});
    NimGame nim;
    nim.vsComputer = false;
    for (NimTurn mover : {NimTurn::Computer, NimTurn::Player2})
        for (int count = 1; count <= kNimTrayPlaces; ++count) {
            nim.lastMove = {mover, count};
            texts.push_back({nimMoveLine(nim), "NIM board"});
        }
}

// The start's messages about the data folder (the folder's name follows them).
void addDataFolderMessages(std::vector<ShownText>& texts) {
    texts.push_back({kNoDataFolderMessage, "data folder"});
    for (DataFolderProblem problem :
         {DataFolderProblem::Missing, DataFolderProblem::CannotCreate, DataFolderProblem::NotWritable})
        texts.push_back({dataFolderMessage({problem, {}, {}}), "data folder"});
}

// The messages the other test programs saw the program show.
int addShownMessages(std::vector<ShownText>& texts) {
    int files = 0;
    const fs::path folder(NUMIRA_SHOWN_TEXTS_DIR);
    if (!fs::is_directory(folder)) return 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream file(entry.path());
        ++files;
        // A message quotes what the pupil typed (names, log-in names) in „ “: no words to
        // check, a name stands in for them.
        static const std::regex typed("„[^“]*“");
        for (std::string line; std::getline(file, line);)
            texts.push_back(
                {std::regex_replace(line, typed, "NUMIRA"), "message (" + entry.path().stem().string() + " tests)"});
    }
    return files;
}

std::set<std::string> allowedWords() {
    std::set<std::string> words;
    std::ifstream file(fs::path(NUMIRA_SOURCE_DIR) / "tests/app/spelling_allowed.txt");
    EXPECT_TRUE(file.good()) << "tests/app/spelling_allowed.txt is missing";
    for (std::string line; std::getline(file, line);) {
        line = line.substr(0, line.find('#'));
        while (!line.empty() && line.back() == ' ') line.pop_back();
        if (!line.empty()) words.insert(line);
    }
    return words;
}

// The words of the texts hunspell does not know.
std::set<std::string> unknownWords(const std::vector<ShownText>& texts) {
    const fs::path input = fs::temp_directory_path() / ("numira-spelling-" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream out(input);
        for (const ShownText& text : texts) out << oneLine(text.text) << '\n';
    }
    std::set<std::string> unknown;
    FILE* pipe = ::popen(("hunspell -d sk_SK -i UTF-8 -l '" + input.string() + "'").c_str(), "r");
    if (pipe) {
        char buffer[1024];
        while (std::fgets(buffer, sizeof buffer, pipe)) {
            std::string word(buffer);
            if (!word.empty() && word.back() == '\n') word.pop_back();
            unknown.insert(word);
        }
        ::pclose(pipe);
    }
    fs::remove(input);
    return unknown;
}

bool hunspellWithSlovak() { return std::system("hunspell -D 2>&1 | grep -q sk_SK") == 0; }

std::vector<ShownText> allShownTexts() {
    std::vector<ShownText> texts;
    addScreenTexts(texts);
    addTemplateTexts(texts);
    addExerciseTexts(texts);
    addPictureLabels(texts);
    addGameTexts(texts);
    addDataFolderMessages(texts);
    if (addShownMessages(texts) == 0)
        std::printf("note: no message logs yet in %s; run the whole ctest to check the messages too\n",
                    NUMIRA_SHOWN_TEXTS_DIR);
    return texts;
}

TEST(Spelling, EveryTextTheProgramShowsIsSlovakAsTheDictionaryKnowsIt) {
    if (!hunspellWithSlovak()) GTEST_FAIL() << "hunspell with the Slovak dictionary (hunspell-sk) is not installed";
    const std::vector<ShownText> texts = allShownTexts();

    const std::set<std::string> allowed = allowedWords();
    for (const std::string& word : unknownWords(texts)) {
        if (allowed.contains(word)) continue;
        // Name the first text that holds the word, so that it can be found.
        const ShownText* where = nullptr;
        for (const ShownText& text : texts)
            if (oneLine(text.text).find(word) != std::string::npos) {
                where = &text;
                break;
            }
        ADD_FAILURE() << "\"" << word << "\"" << (where ? " (" + where->source + "): " + oneLine(where->text) : "");
    }
}

// Forms the dictionary accepts word by word that a teacher would still correct, as
// patterns on a text written on one line with every run of blanks read as one blank.
struct WrongForm {
    const char* pattern;  // an ECMAScript regular expression
    const char* why;
};

const WrongForm kWrongForms[] = {
    {R"re([0-9](kg|g|cm|m)\b)re", "a number and its unit need a blank: 14 kg"},
    {R"re([0-9] krát)re", "3-krát"},
    {R"re(\bn ?\+ ?1 ciferné)re", "(n + 1)-ciferné"},
    {R"re(\bn ciferné)re", "n-ciferné"},
    {R"re([0-9] miestne)re", "štvormiestne"},
    {R"re([0-9] minútov)re", "12-minútových"},
    {"môžme", "môžeme"},
    {"tohoto", "tohto"},
    {"naviac", "navyše"},
    {"pozíciach", "pozíciách"},
    {R"re(\bodpoved(ala|á)\b)re", "zodpovedala, zodpovedá"},
    {R"re(\btj\.)re", "t. j."},
    {R"re(\bt\.j\.)re", "t. j."},
    {R"re(\ba,b\b)re", "a, b"},
    {"zapisujte deliteľov", "zapisujte delitele"},
    {"nazývame pozičný zápis", "nazývame pozičným zápisom"},
    {"Okrem tohoto, má", "Okrem toho má"},
    {"Počet dlaždíc :", "Počet dlaždíc:"},
    // Statements that are false or ask as if one answer were right.
    {"päťciferné číslo deliteľné osemnástimi je 98730", "99990 is; 98730 is the greatest with different digits"},
    {"Ktorý druh určite nevypredal", "three kinds are right: Ktoré druhy určite nevypredal?"},
    // Commas a clause needs.
    {"továrni kde", "v továrni, kde"},
    {"Zistite či", "Zistite, či"},
    {"zvyšok ktorý", "je zvyšok, ktorý"},
    {"potrebné aby", "je potrebné, aby"},
    {"cifry, tak aby", "Doplňte chýbajúce cifry tak, aby"},
    {"spôsobov ako nájsť", "spôsobov, ako nájsť"},
    {"deliteľov je číslo 625", "piatich deliteľov, je číslo 625"},
    {"menšie ako 20 je 10", "menšie ako 20, je 10"},
    {R"re(číslom (24|36) a určte)re", "číslom 24 (36), a určte"},
    {"zastávky ak viete", "zo zastávky, ak viete"},
    {"kúpiť potrebuje", "Ak ho chce Tomáš kúpiť, potrebuje"},
    {"Chyby ktoré", "Chyby, ktoré ste urobili, budú opravené."},
    {"urobili budú", "Chyby, ktoré ste urobili, budú opravené."},
    {"otázku či", "na otázku, či"},
    // Commas that do not belong.
    {"čísel, určíme", "Vypočítaním daných čísel určíme"},
    {"nám, číslo", "Ostáva nám číslo 7 rozdeliť"},
    {"sumy, pomocou", "chýbajúcej sumy pomocou"},
    {"číslam, vytvorte", "nasledujúcim číslam vytvorte"},
    {"číslicou 1, je", "začínajúci sa číslicou 1 je prvočíslo?"},
    {R"re(\+ 1, dostávame)re", "9 + 2 + 1 dostávame"},
    {"súčtov, zvážte", "súčtov zvážte"},
    {"7 a 0, alebo", "no comma before alebo in a plain list"},
    // No blank before a punctuation mark or inside brackets. Only a single blank is
    // read here: a longer run makes room for a coloured word or an answer box.
    {R"re([^ ] [?!,;])re", "no blank before ? ! , ;"},
    // A colon between numbers is a division: 21 : 2.
    {R"re([^ ] :( *$| +[^ 0-9]))re", "no blank before :"},
    // A dot between factors is a multiplication: 3 . 5.
    {R"re([^ .] \.( *$| +[A-Z]))re", "no blank before a full stop"},
    {R"re(\( [^ ])re", "no blank after ("},
    {R"re([^ ] \))re", "no blank before )"},
};

// The text on one line with each run of blanks one blank, for the wrong forms; and
// as it is on one line, for the blanks before punctuation.
std::string blanksAsOne(const std::string& text) {
    static const std::regex run(" {2,}");
    return std::regex_replace(text, run, " ");
}

TEST(Spelling, NoShownTextHoldsAFormATeacherWouldCorrect) {
    const std::vector<ShownText> texts = allShownTexts();
    for (const WrongForm& form : kWrongForms) {
        const std::regex pattern(form.pattern);
        const bool aboutBlanks = std::string_view(form.why).starts_with("no blank");
        std::set<std::string> reported;
        for (const ShownText& text : texts) {
            const std::string line = oneLine(text.text);
            const std::string read = aboutBlanks ? line : blanksAsOne(line);
            std::smatch match;
            if (!std::regex_search(read, match, pattern) || !reported.insert(line).second) continue;
            ADD_FAILURE() << "\"" << match.str() << "\" (" << form.why << ") in " << text.source << ": " << line;
        }
    }
}

}  // namespace
}  // namespace numira
