#include "ui/picture_cache.h"

#include <ctime>
#include <new>
#include <span>

#include "platform/bounded_read.h"
#include "platform/dib.h"
#include "platform/geometry.h"

namespace numira {
namespace {

// A picture file is read only when it is a regular file of at most this size: the
// largest picture the window can show (800 x 600) takes 1.9 MiB in 32 bits.
constexpr std::uint64_t kMaxPictureFileBytes = 4u << 20;

// Every picture of the program decoded takes about 16 MiB.
constexpr std::size_t kPictureBudgetBytes = 32u << 20;

// Longer than any file system's grain of modification times.
constexpr std::int64_t kSettledNanoseconds = 2'000'000'000;

std::size_t imageBytes(const Image& image) { return image.pixels.size() * sizeof(std::uint32_t); }

bool settled(const FileIdentity& identity) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::int64_t nowNanoseconds = static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    return nowNanoseconds - identity.modifiedNanoseconds > kSettledNanoseconds;
}

}  // namespace

PictureCache::PictureCache(std::size_t budgetBytes) : m_budgetBytes(budgetBytes) {}

void PictureCache::forget(std::unordered_map<std::string, Entry>::iterator entry) {
    m_heldBytes -= imageBytes(*entry->second.picture);
    m_recency.erase(entry->second.recency);
    m_entries.erase(entry);
}

PictureLookup PictureCache::picture(const std::string& fullPath) {
    auto found = m_entries.find(fullPath);
    if (found != m_entries.end() && m_eventDepth > 0 && found->second.trusted &&
        found->second.checkedInEvent == m_event) {
        m_recency.splice(m_recency.begin(), m_recency, found->second.recency);
        return {PictureError::None, found->second.picture};
    }
    ++m_looks;
    const std::optional<FileIdentity> identity = fileIdentity(fullPath);
    if (found != m_entries.end()) {
        if (identity && found->second.trusted && found->second.identity == *identity) {
            found->second.checkedInEvent = m_event;
            m_recency.splice(m_recency.begin(), m_recency, found->second.recency);
            return {PictureError::None, found->second.picture};
        }
        forget(found);
    }
    if (!identity) return {PictureError::Unreadable, nullptr};

    ++m_reads;
    const BoundedReadResult read = readFileBounded(fullPath, kMaxPictureFileBytes);
    if (!read.ok()) return {PictureError::Unreadable, nullptr};
    std::optional<Image> decoded;
    try {
        decoded = decodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(read.bytes.data()), read.bytes.size()));
    } catch (const std::bad_alloc&) {
        decoded.reset();
    }
    if (!decoded) return {PictureError::Undecodable, nullptr};
    if (decoded->width > kClientWidth || decoded->height > kClientHeight) return {PictureError::TooLarge, nullptr};

    static std::uint64_t versions = 0;
    decoded->version = ++versions;
    auto picture = std::make_shared<const Image>(std::move(*decoded));
    const std::size_t bytes = imageBytes(*picture);
    while (!m_recency.empty() && m_heldBytes + bytes > m_budgetBytes) forget(m_entries.find(m_recency.back()));
    if (bytes <= m_budgetBytes) {
        m_recency.push_front(fullPath);
        m_entries.emplace(fullPath, Entry{*identity, settled(*identity), m_event, picture, m_recency.begin()});
        m_heldBytes += bytes;
    }
    return {PictureError::None, std::move(picture)};
}

PictureCache& pictureCache() {
    static PictureCache cache(kPictureBudgetBytes);
    return cache;
}

}  // namespace numira
