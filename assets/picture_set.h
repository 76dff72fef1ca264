// Every file of assets/ that draws pictures registers a picture set with
// NUMIRA_PICTURE_SET; the generator runs them all into the output folder.
#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "platform/bmp_writer.h"

namespace numira::assets {

class PictureWriter {
public:
    // `iconThemeFolder`: where the menu entry's icons go (a hicolor theme folder); empty: nowhere.
    explicit PictureWriter(std::string outputFolder, std::string iconThemeFolder = {})
        : m_folder(std::move(outputFolder)), m_iconThemeFolder(std::move(iconThemeFolder)) {}
    // Saves `picture` under the output folder at `relativePath` (e.g. "tmpl02.bmp" or
    // "su/1n.bmp"; folders are created). Fails the whole run when it cannot be written.
    void save(const std::string& relativePath, const QImage& picture, const BmpFormat& format = {});
    const std::vector<std::string>& written() const { return m_written; }
    // The output folder, for the few files that are not BMPs (window icon, cursor).
    const std::string& folder() const { return m_folder; }
    const std::string& iconThemeFolder() const { return m_iconThemeFolder; }

private:
    std::string m_folder;
    std::string m_iconThemeFolder;
    std::vector<std::string> m_written;
};

using PictureSetFunction = void (*)(PictureWriter&);
bool registerPictureSet(const char* name, PictureSetFunction function);

}  // namespace numira::assets

#define NUMIRA_PICTURE_SET(name, function) \
    static const bool kRegistered_##function = ::numira::assets::registerPictureSet(name, function)
