// Writes the seed corpus of the fuzz targets into the folder given: valid files made by
// the program's own writers (accounts, best scores, pictures in every layout the
// decoder reads) and a few merge inputs.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "games/memory/best_score_file.h"
#include "platform/bmp_writer.h"
#include "users/accounts_file.h"

using namespace numira;

namespace {

// Makes the folders on the way and overwrites a file already there. Binary mode keeps the line
// ends and the Windows-1250 bytes as given.
void write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::filesystem::path root = argv[1];
    // The records differ where a reader could trip: a password in the shape of an Argon2 hash, a
    // plain one and an empty one, and points from -5 to 2147483647, the largest 32-bit value.
    const UserList users = {
        {"Ján", "Novák", "6.B", "jano", "$argon2id$v=19$m=8,t=1,p=1$c2FsdHNhbHQ$aGFzaGhhc2hoYXNo", {7, 0, 12, 3, 0}},
        {"Eva", "Malá", "7. A", "eva", "tajne", {-5, 2147483647, 0, 0, 1}},
        {"Ödön", "Ďuriš", "9.C", "odon", "", {10, 10, 12, 12, 10}},
    };
    write(root / "accounts_reader" / "three.dat", formatAccountsFile(users).bytes);
    write(root / "accounts_reader" / "one.dat", formatAccountsFile({users[1]}).bytes);
    write(root / "accounts_reader" / "utf8.dat", "\xEF\xBB\xBFĽubomír\nŠťastný\n5.A\nľubo\nčaj\n0\n-3\n0\n0\n7");
    write(root / "best_score_reader" / "default.dat", defaultBestScoreFileContents());
    write(root / "best_score_reader" / "played.dat", "Hrac1\n0\n\x8Eofia\n12\nBoris\n-7\n");
    Image picture(5, 3);
    // The largest sum is 4 * 40 + 2 * 7 = 174, so it stays in the low byte and leaves the alpha at
    // 0xFF.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) picture.at(x, y) = 0xFF000000u | static_cast<std::uint32_t>(x * 40 + y * 7);
    int index = 0;
    for (const int bits : {1, 4, 8, 16, 24, 32}) {
        for (const BmpHeader header : {BmpHeader::Core12, BmpHeader::Info40, BmpHeader::V5_124}) {
            BmpFormat format;
            format.bitsPerPixel = bits;
            format.header = header;
            Image source = picture;
            // Two colours fit even a 1-bit palette. x * 40 is even, so y * 7 decides the low bit:
            // row 1 turns white, rows 0 and 2 black.
            if (bits <= 8)
                for (std::uint32_t& pixel : source.pixels) pixel = (pixel & 1) ? 0xFFFFFFFFu : 0xFF000000u;
            // A pair of depth and header that gives no bytes is skipped without using up a number.
            const auto bytes = encodeBmp(source, format);
            if (bytes)
                write(root / "dib_decoder" / ("picture" + std::to_string(index++) + ".bmp"),
                      std::string(bytes->begin(), bytes->end()));
        }
    }
    // FuzzedDataProvider takes integers from the end, so the last byte, 0x0a, sets the account
    // count: 10 % 7 = 3.
    write(root / "accounts_merge" / "some.bin", std::string("\x05\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a", 11));
    return 0;
}
