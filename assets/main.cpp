// Draws every picture of the program into the folder named on the command line, and
// the menu entry's icons into the icon theme folder when one is named.
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "picture_set.h"
#include "platform/qt/fonts.h"

namespace numira::assets {
namespace {

// Collects the drawing functions in one list, then runs each of them with a shared writer that
// stores its pictures as BMP files under the output folder. Functions must be registered before
// main walks the list. A picture that cannot be encoded or written ends the run with status 1, so
// the closing count is printed only after a complete run.
struct RegisteredSet {
    const char* name;
    PictureSetFunction function;
};

// The list is built on the first call, so a registration made during static initialisation finds
// it ready whatever the order of the source files.
std::vector<RegisteredSet>& registry() {
    static std::vector<RegisteredSet> sets;
    return sets;
}

}  // namespace

// Keeps the pointer `name`, not a copy, so the text must outlive the list. A repeated name adds a
// second entry.
bool registerPictureSet(const char* name, PictureSetFunction function) {
    registry().push_back({name, function});
    return true;
}

void PictureWriter::save(const std::string& relativePath, const QImage& picture, const BmpFormat& format) {
    const QString path = QString::fromStdString(m_folder + "/" + relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    Image image(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) image.at(x, y) = line[x] | 0xFF000000u;
    }
    auto bytes = encodeBmp(image, format);
    if (!bytes) {
        std::fprintf(stderr, "numira-assets: %s cannot be stored in the asked format\n", relativePath.c_str());
        std::exit(1);
    }
    const QByteArray contents(reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size()));
    m_written.push_back(relativePath);
    // A picture drawn the same as before is left as it is: a program running from the
    // build folder then has no changed file to read again, and a file written just now
    // is not trusted to stay the same until its time has settled.
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.size() == contents.size() && existing.readAll() == contents) return;
    existing.close();
    // Replaced whole, so nothing ever reads half a picture.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() || !file.commit()) {
        std::fprintf(stderr, "numira-assets: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

}  // namespace numira::assets

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: numira-assets OUTPUT_FOLDER [ICON_THEME_FOLDER]\n");
        return 2;
    }
    // Qt needs the application object before fonts can be loaded or text drawn.
    QGuiApplication app(argc, argv);
    numira::loadProgramFonts();
    if (!QDir().mkpath(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "numira-assets: cannot create %s\n", argv[1]);
        return 1;
    }
    numira::assets::PictureWriter writer(argv[1], argc == 3 ? argv[2] : "");
    for (const auto& set : numira::assets::registry()) set.function(writer);
    std::printf("numira-assets: %zu pictures in %s\n", writer.written().size(), argv[1]);
    return 0;
}
