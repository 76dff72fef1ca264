// Data files and pictures that a real school folder can hold: FIFOs and devices in
// place of files, files far too large, crafted password hashes and control bytes. The
// program gives its message and ends (or goes on without the picture) instead of
// hanging or aborting, and leaves the file as it was. Every run has a deadline.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "users/account_flows.h"
#include "users/drive_copy.h"

namespace numira {
namespace {

using testing::DriveCopy;
using testing::jano;
using testing::logInLines;
using testing::WorkDir;
using testing::writeAccountsFolder;

std::string stopMessage(const std::string& text) { return "message \"NUMIRA\" stop \"" + text + "\""; }

std::string damaged(const std::string& file, int line) {
    return stopMessage("Súbor " + file + " je poškodený (riadok " + std::to_string(line) +
                       ") a program ho nemôže načítať. Súbor zostal nezmenený.");
}

// A record whose password line is `password` (line 5).
std::string accountWithPassword(const std::string& password) {
    return "J\xE1n\nNov\xE1k\n6.B\njano\n" + password + "\n0\n0\n0\n0\n0";
}

TEST(HostileDataFiles, AreRefusedWithTheirMessageAndLeftAsTheyWere) {
    struct Case {
        const char* what;
        const char* file;      // under DATA/
        std::string contents;  // written as a regular file unless `special` is set
        const char* special;   // "fifo" or a path to link to
        std::string message;
    };
    const Case cases[] = {
        {"escape in a surname", "users.dat", "J\xE1n\nNov\x1B[2J\n6.B\njano\ntajne\n0\n0\n0\n0\n0", nullptr,
         damaged("DATA/users.dat", 2)},
        {"bell in a best-score name", "skore.dat", "Hrac10\n0\nHr\x07" "ac9\n0", nullptr, damaged("DATA/skore.dat", 3)},
        {"line feeds beyond the limit", "users.dat", std::string((16u << 20) + 1, '\n'), nullptr,
         stopMessage("Súbor DATA/users.dat je príliš veľký a program ho nemôže načítať. Súbor zostal nezmenený.")},
        {"FIFO accounts", "users.dat", "", "fifo",
         stopMessage("Súbor DATA/users.dat nie je obyčajný súbor a program ho nemôže načítať. Súbor zostal nezmenený.")},
        {"FIFO best scores", "skore.dat", "", "fifo",
         stopMessage("Súbor DATA/skore.dat nie je obyčajný súbor a program ho nemôže načítať. Súbor zostal nezmenený.")},
        {"accounts linked to /dev/zero", "users.dat", "", "/dev/zero",
         stopMessage("Súbor DATA/users.dat nie je obyčajný súbor a program ho nemôže načítať. Súbor zostal nezmenený.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir folder;
        writeAccountsFolder(folder, {jano()});
        const std::filesystem::path file = folder.path() / "DATA" / c.file;
        std::filesystem::remove(file);
        if (c.special == nullptr) {
            folder.writeFile(std::string("DATA/") + c.file, c.contents);
        } else if (std::string(c.special) == "fifo") {
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        } else {
            std::filesystem::create_symlink(c.special, file);
        }
        DriveCopy copy(folder.path());
        copy.send(logInLines("jano", "tajne") + "close\n");
        EXPECT_EQ(copy.finish(), 1) << copy.transcript();
        EXPECT_TRUE(testing::hasLine(copy.transcript(), c.message)) << copy.transcript();
        EXPECT_FALSE(testing::hasLine(copy.transcript(), "dialog ULogin")) << copy.transcript();
        if (c.special == nullptr) {
            EXPECT_EQ(folder.readFile(std::string("DATA/") + c.file), c.contents);
        } else if (std::string(c.special) == "fifo") {
            EXPECT_TRUE(std::filesystem::is_fifo(file));
        } else {
            EXPECT_TRUE(std::filesystem::is_symlink(file));
        }
    }
}

// A crafted hash costs nothing and opens nothing: the file is read (the other accounts
// work), the account with it logs in with no password, not even the hash's own text,
// and the line stays as it was when the file is written again.
TEST(HostileDataFiles, CraftedHashesLogInNobodyAndStayAsTheyWere) {
    const std::string hashTail = "$c2FsdHNhbHRzYWx0$Cx2e9Vh0ZQ1nZbKxS2W5Zy4uHfK8Yc5q4t0N3QX2xVw";
    const struct {
        const char* what;
        std::string hash;
    } cases[] = {
        {"endless passes", "$argon2id$v=19$m=8,t=4294967295,p=1" + hashTail},
        {"4 GiB of memory", "$argon2id$v=19$m=4194304,t=1,p=1" + hashTail},
        {"a hash libsodium cannot read", "$argon2id$v=19$m=8,t=1,p=1$broken"},
    };
    const std::string wrong = stopMessage("Prihlasovacie meno alebo heslo nie je zadané správne!");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir folder;
        writeAccountsFolder(folder, {testing::eva()});
        const std::string crafted = accountWithPassword(c.hash);
        folder.writeFile("DATA/users.dat", folder.readFile("DATA/users.dat") + "\n" + crafted);
        DriveCopy copy(folder.path());
        copy.send(logInLines("jano", c.hash) + logInLines("jano", "tajne") + logInLines("eva", "heslo") + "close\n");
        EXPECT_EQ(copy.finish(), 0) << copy.transcript();
        EXPECT_EQ(testing::countLines(copy.transcript(), wrong), 2) << copy.transcript();
        EXPECT_TRUE(testing::hasLine(copy.transcript(), "title \"Numira, v1.0 - Eva Malá, 5.A\"")) << copy.transcript();
        const std::string after = folder.readFile("DATA/users.dat");
        EXPECT_NE(after.find(crafted), std::string::npos) << after;
    }
}

// A 1-bit BMP file of 16384 x 16384 pixels, whole: 62 bytes of headers and palette,
// then 32 MiB of rows (a sparse file).
void writeHugePicture(const std::filesystem::path& path) {
    std::string header(62, '\0');
    const auto put32 = [&header](std::size_t at, std::uint32_t value) {
        for (int byte = 0; byte < 4; ++byte) header[at + byte] = static_cast<char>(value >> (8 * byte));
    };
    const std::uint32_t rows = 16384u * (16384u / 8);
    header[0] = 'B';
    header[1] = 'M';
    put32(2, 62 + rows);
    put32(10, 62);
    put32(14, 40);
    put32(18, 16384);
    put32(22, 16384);
    header[26] = 1;  // planes
    header[28] = 1;  // bits per pixel
    put32(58, 0x00FFFFFF);
    std::ofstream(path, std::ios::binary) << header;
    std::filesystem::resize_file(path, 62 + rows);
}

// A FIFO or a picture far too large in place of the title picture: the picture is left
// out with the drawer's message and the program goes on to the log-in.
TEST(HostilePictures, AreLeftOutWithoutWaitingOrAllocating) {
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "16384 x 16384");
        WorkDir folder;
        writeAccountsFolder(folder, {jano()});
        const std::filesystem::path pictures = folder.path() / "bmp";
        const std::filesystem::path generated = std::filesystem::read_symlink(pictures);
        std::filesystem::remove(pictures);
        std::filesystem::create_directory(pictures);
        for (const auto& entry : std::filesystem::directory_iterator(generated))
            if (entry.path().filename() != "numira.bmp")
                std::filesystem::create_symlink(entry.path(), pictures / entry.path().filename());
        if (fifo) {
            ASSERT_EQ(::mkfifo((pictures / "numira.bmp").c_str(), 0600), 0);
        } else {
            writeHugePicture(pictures / "numira.bmp");
        }

        DriveCopy copy(folder.path());
        copy.send(logInLines("jano", "tajne") + "close\n");
        EXPECT_EQ(copy.finish(), 0) << copy.transcript();
        EXPECT_TRUE(testing::linesInOrder(
            copy.transcript(),
            {"message \"Numira, v1.0\" stop \"Chyba pri načítavaní dát zo súboru.\"", "end ULogin 1", "exit 0"}));
    }
}

// Files of a write that was killed are removed at the next start; the data files and
// files that merely look alike stay.
TEST(LeftoverTemporaryFiles, AreRemovedAtTheNextStart) {
    WorkDir folder;
    writeAccountsFolder(folder, {jano()});
    const std::string accounts = folder.readFile("DATA/users.dat");
    folder.writeFile("DATA/.users.dat.k1ll3d", accounts);
    folder.writeFile("DATA/.skore.dat.AbCdEf", "Hrac1\n0");
    folder.writeFile("DATA/notes.txt", "teacher");
    DriveCopy copy(folder.path());
    copy.send("press 1081\n");
    EXPECT_EQ(copy.finish(), 0) << copy.transcript();
    EXPECT_FALSE(folder.exists("DATA/.users.dat.k1ll3d"));
    EXPECT_FALSE(folder.exists("DATA/.skore.dat.AbCdEf"));
    EXPECT_TRUE(folder.exists("DATA/notes.txt"));
    EXPECT_EQ(folder.readFile("DATA/users.dat"), accounts);
}

std::string untrustedLinkMessage(const std::string& file, const std::string& tail) {
    return stopMessage("Súbor " + file +
                       " je odkaz, ktorý mohol podvrhnúť iný používateľ (priečinok s odkazom môžu meniť aj iní alebo "
                       "odkaz či jeho cieľ patrí inému používateľovi)" +
                       tail);
}

// A pupil who can write the DATA/ folder of a class replaces both data files by links
// into the teacher's home: neither the start nor a later save follows them, each names
// its file, and nothing is created or changed where the links lead.
TEST(LinkAttack, LinksInAFolderOthersCanWriteAreRefused) {
    const std::string unread = " a program ho nemôže načítať. Súbor zostal nezmenený.";
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "planted before the start" : "planted while the teacher works");
        WorkDir folder;
        writeAccountsFolder(folder, {jano()});
        const std::filesystem::path data = folder.path() / "DATA";
        const std::filesystem::path home = folder.path() / "home";
        std::filesystem::create_directory(home);
        folder.writeFile("home/.profile", "teacher's own\n");
        ASSERT_EQ(::chmod(data.c_str(), 0777), 0);
        const auto plant = [&] {
            std::filesystem::remove(data / "users.dat");
            std::filesystem::remove(data / "skore.dat");
            std::filesystem::create_symlink(home / ".ssh_authorized_keys", data / "users.dat");
            std::filesystem::create_symlink(home / ".profile", data / "skore.dat");
        };
        if (atStart) plant();
        DriveCopy copy(folder.path());
        if (atStart) {
            EXPECT_EQ(copy.finish(), 1) << copy.transcript();
            EXPECT_TRUE(testing::hasLine(copy.transcript(), untrustedLinkMessage("DATA/users.dat", unread)))
                << copy.transcript();
        } else {
            copy.send(logInLines("jano", "tajne"));
            ASSERT_TRUE(copy.waitFor("end ULogin 1")) << copy.transcript();
            plant();
            copy.send("close\n");
            EXPECT_EQ(copy.finish(), 1) << copy.transcript();
            EXPECT_TRUE(testing::hasLine(
                copy.transcript(),
                untrustedLinkMessage("DATA/skore.dat",
                                     ", preto doň program nezapísal. Najlepšie výsledky hry sa preto neuložili.")))
                << copy.transcript();
            EXPECT_TRUE(testing::hasLine(copy.transcript(),
                                         untrustedLinkMessage("DATA/users.dat",
                                                              ", preto doň program nezapísal. Nové účty, zmeny účtov "
                                                              "a body žiakov sa preto neuložili.")))
                << copy.transcript();
        }
        EXPECT_FALSE(std::filesystem::exists(home / ".ssh_authorized_keys"));
        EXPECT_EQ(folder.readFile("home/.profile"), "teacher's own\n");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home), {}), 1);
    }
}

// The teacher's modes and links survive a save of both files.
TEST(DataFileModes, SurviveASaveAndLinksAreWrittenThrough) {
    for (const mode_t mode : {0600, 0444}) {
        SCOPED_TRACE(mode);
        WorkDir folder;
        writeAccountsFolder(folder, {jano()});
        const std::filesystem::path data = folder.path() / "DATA";
        std::filesystem::create_directory(folder.path() / "shared");
        std::filesystem::rename(data / "users.dat", folder.path() / "shared" / "users.dat");
        std::filesystem::create_symlink("../shared/users.dat", data / "users.dat");
        const std::filesystem::path files[] = {folder.path() / "shared" / "users.dat", data / "skore.dat"};
        for (const auto& file : files) ASSERT_EQ(::chmod(file.c_str(), mode), 0);

        DriveCopy copy(folder.path());
        copy.send(logInLines("jano", "tajne") + "menu 40003\nclose\n");
        EXPECT_EQ(copy.finish(), 0) << copy.transcript();
        for (const auto& file : files) {
            struct stat info {};
            ASSERT_EQ(::stat(file.c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 07777, mode) << file;
        }
        EXPECT_TRUE(std::filesystem::is_symlink(data / "users.dat"));
        // The log-in replaced the plain password by its hash, in the link's target.
        EXPECT_TRUE(isPasswordHash(testing::readAccountsOf(folder)[0].password));
        EXPECT_EQ(folder.readFile("shared/users.dat").find("tajne"), std::string::npos);
    }
}

}  // namespace
}  // namespace numira
