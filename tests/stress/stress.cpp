// numira-stress: N copies of the program (numira-drive processes) on one DATA/ folder at
// once, each driver creating its own accounts, renaming them, changing their passwords,
// earning points and playing, closing normally or being killed with SIGKILL. Every
// driver keeps what it knows to be saved (a copy that closed with exit code 0 saved
// its changes; an account is saved once its copy wrote the file). At the end the
// accounts file must hold every saved change, and no log-in name that a saved rename
// retired may come back.
//
// numira-stress BMP_DIR [--copies N] [--seconds S] [--kill-percent P] [--seed X]
#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "games/memory/best_score_file.h"
#include "users/accounts_file.h"
#include "users/drive_copy.h"
#include "users/password_hash.h"

namespace {

using numira::testing::DriveCopy;

// Clicks and typed answers that solve the exercise worth kPointsPerRight. A session sends them at
// most once and then waits for kRight, so a change in the page's layout or task shows up as a
// stuck driver.
constexpr const char* kEarnPoints =
    "click 400 400\nclick 100 100\nclick 150 260\nclick 700 215\nclick 370 80\n"
    "type 1 1\ntype 2 4\ntype 3 2\nclick 570 500\n";
constexpr const char* kRight = "verdict right \"Správne.\"";
constexpr int kPointsPerRight = 2;  // topic 1, exercise 5

// What a driver believes the accounts file holds for one of its accounts. A session changes a copy
// of it, and the copy replaces the original only after an exit with code 0.
struct Account {
    std::string login;
    std::string password;
    int points = 0;  // topic 1's best points known to be saved
};

// Counters shared by all driver threads, hence atomic. Renames, password changes and plays count
// when their lines are sent, so they include those of sessions that are killed afterwards. A
// non-zero failedWrites or stuck makes the whole run fail.
struct Figures {
    std::atomic<int> sessions{0}, closed{0}, killed{0}, created{0}, renames{0}, passwords{0}, points{0}, plays{0},
        failedWrites{0}, stuck{0};
};

// One thread's private state. It needs no lock because only that thread changes it, and main reads
// it after the join. The counter numbers new accounts and renames alike, so a log-in name is not
// handed out twice: driver 2 may create d2n0 and then rename it to d2r1.
struct Driver {
    int id;
    std::vector<Account> accounts;  // as saved
    std::set<std::string> retired;  // log-in names a saved rename gave up
    int counter = 0;
};

// The password goes into both 1027 and 1028, since the form takes it twice.
std::string newAccountLines(const Account& account) {
    return "press 1031\nset 1023 Žiak\nset 1024 Stresový\nset 1025 6.B\nset 1026 " + account.login + "\nset 1027 " +
           account.password + "\nset 1028 " + account.password + "\npress 1\n";
}

// One run of a copy: log in (or create an account first), a few actions, then close or
// SIGKILL. What the copy saved goes into the driver's accounts.
void session(Driver& driver, const std::filesystem::path& folder, std::mt19937& random, int killPercent,
             Figures& figures) {
    ++figures.sessions;
    DriveCopy copy(folder);
    if (!copy.started() || !copy.waitFor("dialog ULogin")) {
        std::cerr << "driver " << driver.id << ": no log-in dialog\n" << copy.transcript();
        ++figures.stuck;
        return;
    }
    std::uniform_int_distribution<int> percent(0, 99);
    std::size_t index = 0;
    // A driver without accounts has to create one first. Later sessions do so when the draw from 0
    // to 99 is below 20, about one time in five.
    if (driver.accounts.empty() || percent(random) < 20) {
        Account created{"d" + std::to_string(driver.id) + "n" + std::to_string(driver.counter++),
                        "p" + std::to_string(random() % 1000), 0};
        copy.send(newAccountLines(created));
        // The account is recorded only once the copy reports the write. From then on it must
        // survive even if this session is killed, which is why it is added here and not at the
        // end.
        if (!copy.waitFor("write DATA/users.dat")) {
            std::cerr << "driver " << driver.id << ": the new account was not written\n" << copy.transcript();
            ++figures.stuck;
            return;
        }
        driver.accounts.push_back(created);
        ++figures.created;
        index = driver.accounts.size() - 1;
    } else {
        index = std::uniform_int_distribution<std::size_t>(0, driver.accounts.size() - 1)(random);
    }
    // The session's own view of the account. Renames and new passwords go here at once, because
    // later actions must type the current password, while driver.accounts keeps the saved state in
    // case the copy is killed or fails.
    Account working = driver.accounts[index];
    std::string retiring;
    copy.send("set 1029 " + working.login + "\nset 1030 " + working.password + "\npress 1\n");
    if (!copy.waitFor("end ULogin 1")) {
        std::cerr << "driver " << driver.id << ": " << working.login << " could not log in\n" << copy.transcript();
        ++figures.stuck;
        return;
    }
    const int actions = std::uniform_int_distribution<int>(1, 3)(random);
    bool earned = false;  // the exercise is answered once per log-in
    for (int action = 0; action < actions; ++action) {
        int kind = std::uniform_int_distribution<int>(0, 3)(random);
        // A second draw of the exercise becomes a play, as the right verdict can be awaited only
        // once per log-in.
        if (kind == 2 && earned) kind = 3;
        earned = earned || kind == 2;
        switch (kind) {
            case 0: {
                const std::string login = "d" + std::to_string(driver.id) + "r" + std::to_string(driver.counter++);
                copy.send("menu 40004\npress 1068\nset 1076 " + login + "\nset 1077 " + working.password +
                          "\npress 1\nkey escape\n");
                // Only the name the session began with is on file and can be retired. With d2n0
                // renamed to d2r1 and then d2r2, retiring stays d2n0, and d2r1 is just an
                // intermediate name.
                if (retiring.empty()) retiring = working.login;
                working.login = login;
                ++figures.renames;
                break;
            }
            case 1: {
                const std::string password = "q" + std::to_string(random() % 100000);
                copy.send("menu 40004\npress 1069\nset 1078 " + password + "\nset 1079 " + password + "\nset 1080 " +
                          working.password + "\npress 1\nkey escape\n");
                // A later rename or password change in this session has to confirm with this new
                // password.
                working.password = password;
                ++figures.passwords;
                break;
            }
            case 2:
                copy.send(kEarnPoints);
                // Points count only after the right verdict has been seen. Without it the session
                // ends as stuck and the driver's record stays as it was.
                if (!copy.waitFor(kRight)) {
                    std::cerr << "driver " << driver.id << ": no right answer\n" << copy.transcript();
                    ++figures.stuck;
                    return;
                }
                // The exercise set's points count from the log-in: 2 at most per session.
                working.points = std::max(working.points, kPointsPerRight);
                ++figures.points;
                copy.send("menu 40006\n");
                break;
            default:
                copy.send("menu 40022\nclick 200 200\nclick 300 200\nmenu 40006\n");
                ++figures.plays;
                break;
        }
    }
    // With 15 the draws 0 to 14 kill the copy; 0 never kills and 100 always does. The kill may
    // come while the copy is still working through the lines just sent.
    if (percent(random) < killPercent) {
        // Killed before it saved: nothing of this session but a new account is on file.
        copy.kill();
        ++figures.killed;
        return;
    }
    copy.send("close\n");
    const int exitCode = copy.finish();
    // After any other exit code the changes are not taken as saved, so the working copy is dropped
    // and the failure counted.
    if (exitCode != 0) {
        std::cerr << "driver " << driver.id << ": exit code " << exitCode << "\n" << copy.transcript();
        ++figures.failedWrites;
        return;
    }
    ++figures.closed;
    // The old name is retired only now, after the save succeeded. After a kill it is still the
    // valid log-in name on file.
    if (!retiring.empty()) driver.retired.insert(retiring);
    driver.retired.erase(working.login);
    working.points = std::max(working.points, driver.accounts[index].points);
    driver.accounts[index] = working;
}

}  // namespace

int main(int argc, char** argv) {
    // The program name, BMP_DIR and complete option pairs make an even count: 2 without options, 4
    // with one.
    if (argc < 2 || argc % 2 != 0) {
        std::cerr << "usage: numira-stress BMP_DIR [--copies N] [--seconds S] [--kill-percent P] [--seed X]\n";
        return 2;
    }
    int copies = 5;
    int seconds = 20;
    int killPercent = 15;
    // The seed is printed at the end, so --seed can repeat the random choices, though not the
    // timing between the processes.
    unsigned seed = static_cast<unsigned>(std::random_device{}());
    // Unknown options are skipped silently, and when an option is repeated the last value wins.
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (option == "--copies")
            copies = value;
        else if (option == "--seconds")
            seconds = value;
        else if (option == "--kill-percent")
            killPercent = value;
        else if (option == "--seed")
            seed = static_cast<unsigned>(value);
    }
    numira::setPasswordHashCostForTests();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("numira-stress-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "DATA");
    // The target is made absolute because a relative one would be resolved from the link's own
    // folder.
    std::filesystem::create_directory_symlink(std::filesystem::absolute(argv[1]), folder / "bmp");
    std::ofstream(folder / "DATA/users.dat", std::ios::binary);
    std::ofstream(folder / "DATA/skore.dat", std::ios::binary) << numira::defaultBestScoreFileContents();

    Figures figures;
    std::vector<Driver> drivers;
    // All drivers are in place before the first thread starts. The threads hold references to the
    // elements, which would dangle if the vector grew later.
    for (int id = 0; id < copies; ++id) drivers.push_back({id, {}, {}, 0});
    // The time is checked only between sessions, so a run lasts until the last session begun
    // before the end has finished.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::vector<std::thread> threads;
    for (Driver& driver : drivers) {
        threads.emplace_back([&driver, &folder, &figures, end, killPercent, seed] {
            // Each driver gets its own sequence: seed 1 and driver 2 give 1 + 2 * 7919 = 15839.
            std::mt19937 random(seed + static_cast<unsigned>(driver.id) * 7919u);
            while (std::chrono::steady_clock::now() < end) session(driver, folder, random, killPercent, figures);
        });
    }
    // The drivers' records may be read only after every thread has ended.
    for (std::thread& thread : threads) thread.join();

    const numira::AccountsReadResult read = numira::readAccountsFile(folder / "DATA/users.dat");
    int lost = 0;
    int ghosts = 0;
    std::size_t expected = 0;
    if (!read.ok()) {
        std::cerr << "the accounts file does not read\n";
        lost = 1;
    }
    for (const Driver& driver : drivers) {
        expected += driver.accounts.size();
        for (const Account& account : driver.accounts) {
            const numira::UserRecord* record = numira::findUserByLogin(read.users, account.login);
            if (!record) {
                std::cerr << "lost: account " << account.login << "\n";
                ++lost;
            } else if (!numira::passwordMatches(record->password, account.password)) {
                std::cerr << "lost: the password of " << account.login << "\n";
                ++lost;
            } else if (record->bestPoints[0] < account.points) {
                std::cerr << "lost: the points of " << account.login << "\n";
                ++lost;
            }
        }
        for (const std::string& login : driver.retired)
            if (numira::findUserByLogin(read.users, login)) {
                std::cerr << "came back: " << login << "\n";
                ++ghosts;
            }
    }
    // Catches accounts on file that no driver knows of, which the look-ups above cannot notice.
    // Any difference adds one to lost, whatever its size.
    if (read.users.size() != expected) {
        std::cerr << "the file holds " << read.users.size() << " accounts, the drivers saved " << expected << "\n";
        ++lost;
    }
    std::printf(
        "copies %d, %d s, seed %u: %d sessions (%d closed, %d killed), %d accounts created, %d renames, %d password "
        "changes, %d point runs, %d plays; %d failed writes, %d stuck; %zu accounts on file; %d lost, %d came back\n",
        copies, seconds, seed, figures.sessions.load(), figures.closed.load(), figures.killed.load(),
        figures.created.load(), figures.renames.load(), figures.passwords.load(), figures.points.load(),
        figures.plays.load(), figures.failedWrites.load(), figures.stuck.load(), read.users.size(), lost, ghosts);
    // Removes the bmp link itself, not the pictures it points to.
    std::filesystem::remove_all(folder);
    return lost == 0 && ghosts == 0 && figures.failedWrites == 0 && figures.stuck == 0 ? 0 : 1;
}
