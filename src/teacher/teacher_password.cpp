/*
 * Reads, checks and replaces the one-line password file. Reading sorts what it finds into a state
 * and fills in the hash only for Set, which is the one state a typed password is compared in.
 * Writing hashes first, then takes the folder lock and replaces the file; reading takes no lock.
 */
#include "teacher/teacher_password.h"

#include "platform/atomic_file.h"
#include "platform/bounded_read.h"
#include "platform/file_lock.h"
#include "users/password_hash.h"

namespace numira {
namespace {

// A hash line is about a hundred characters; anything much longer is not ours.
constexpr std::uint64_t kMaxTeacherFileBytes = 4096;

// The prefix alone would accept any text that starts this way, so the accounts' own check must
// also see a hash.
bool isArgon2idHash(std::string_view text) {
    return text.starts_with("$argon2id$") && storedPasswordKind(text) == StoredPasswordKind::Hash;
}

}  // namespace

TeacherPassword readTeacherPassword(const std::filesystem::path& workDir) {
    const std::filesystem::path path = workDir / kTeacherPasswordFile;
    std::error_code error;
    // Only not_found counts as Missing, the state in which a new password may be set. Other status
    // errors go on to the read below. The link itself is examined, so a dangling link is not taken
    // for a missing file.
    if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found)
        return {TeacherPasswordState::Missing, {}};

    const BoundedReadResult read = readFileBounded(path, kMaxTeacherFileBytes);
    if (read.error == BoundedReadError::TooLarge) return {TeacherPasswordState::Damaged, {}};
    if (!read.ok()) return {TeacherPasswordState::Unreadable, {}};
    std::string_view line = read.bytes;
    // One line end is removed, "\n" before the "\r" that precedes it; a second one would stay in
    // the text that is checked.
    if (line.ends_with('\n')) line.remove_suffix(1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!isArgon2idHash(line)) return {TeacherPasswordState::Damaged, {}};
    return {TeacherPasswordState::Set, std::string(line)};
}

bool teacherPasswordMatches(const TeacherPassword& stored, std::string_view typed) {
    // The state is tested first, so the empty hash of the other states never reaches
    // passwordMatches.
    return stored.state == TeacherPasswordState::Set && passwordMatches(stored.hash, typed);
}

TeacherPasswordWrite writeTeacherPassword(const std::filesystem::path& workDir, std::string_view password) {
    if (password.empty()) return TeacherPasswordWrite::Empty;
    // Hashing is slow by design, so it is done before the lock is taken and does not keep other
    // copies waiting.
    const std::optional<std::string> hash = hashPassword(password);
    if (!hash) return TeacherPasswordWrite::HashFailed;
    const std::filesystem::path path = workDir / kTeacherPasswordFile;
    const std::optional<DataFolderLock> lock = DataFolderLock::acquire(path.parent_path());
    if (!lock) return TeacherPasswordWrite::Locked;
    if (writeFileAtomically(path, *hash + "\n") != AtomicWriteResult::Written) return TeacherPasswordWrite::WriteFailed;
    return TeacherPasswordWrite::Written;
}

}  // namespace numira
