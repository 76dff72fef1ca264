#include "users/accounts_sync.h"

#include <cstdint>
#include <new>
#include <system_error>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/bounded_read.h"
#include "platform/data_path.h"
#include "users/accounts_file.h"
#include "users/accounts_problems.h"

namespace numira {
namespace {

AccountsSyncResult failed(AccountsSyncStatus status, std::size_t line = 0) {
    AccountsSyncResult result;
    result.status = status;
    result.damagedLine = line;
    return result;
}

LockedAccounts lockFailed(AccountsSyncStatus status, std::size_t line = 0) {
    LockedAccounts locked;
    locked.status = status;
    locked.damagedLine = line;
    return locked;
}

// Whether the file times lie far enough before the lock's time that no later edit in
// place can give them again.
bool settledAt(const FileIdentity& identity, std::optional<std::int64_t> lockTakenAt) {
    if (!lockTakenAt) return false;
    const std::int64_t newest = std::max(identity.modifiedNanoseconds, identity.changedNanoseconds);
    return *lockTakenAt - newest > kSettledAfterNanoseconds;
}

// The records of `baseline` as a list: those `users` still holds as they were are
// copied from it (aligned at the tail, as the merge aligns them), the others parsed.
UserList baselineRecords(const AccountsBaseline& baseline, const UserList& users) {
    const std::size_t tracked = std::min(baseline.size(), users.size());
    const std::size_t baselineOffset = baseline.size() - tracked;
    const std::size_t created = users.size() - tracked;
    UserList records;
    for (std::size_t index = 0; index < baseline.size(); ++index) {
        if (index >= baselineOffset) {
            const UserRecord& mine = users[created + index - baselineOffset];
            if (baseline.holds(index, mine)) {
                records.push_back(mine);
                continue;
            }
        }
        records.push_back(baseline.record(index));
    }
    return records;
}

AccountsSyncStatus failedWriteStatus(AtomicWriteResult outcome) {
    switch (outcome) {
        case AtomicWriteResult::OpenFailed: return AccountsSyncStatus::OpenFailed;
        case AtomicWriteResult::LinkRefused: return AccountsSyncStatus::UntrustedLink;
        case AtomicWriteResult::DiskFull: return AccountsSyncStatus::DiskFull;
        case AtomicWriteResult::Written:
        case AtomicWriteResult::WriteFailed:
        case AtomicWriteResult::RenameFailed: break;
    }
    return AccountsSyncStatus::WriteFailed;
}

// After a write: the lock let go, this copy's mark and baseline are the file written.
AccountsSyncResult afterWrite(LockedAccounts& locked, std::vector<AccountConflict>& conflicts,
                              std::vector<std::size_t>& newIndexOfOld, std::optional<AccountsFileMark>& mark,
                              AccountsBaseline& baseline, AccountsFormatResult written) {
    locked.lock.reset();
    AccountsSyncResult result;
    result.conflicts = std::move(conflicts);
    result.newIndexOfOld = std::move(newIndexOfOld);
    mark = std::move(locked.mark);
    baseline = AccountsBaseline::ofWritten(std::move(written));
    return result;
}

}  // namespace

LockedAccounts lockAndReadAccounts(const std::filesystem::path& path, const std::optional<AccountsFileMark>& known) {
    const DataFileLocation location = locateDataFile(path);
    if (!location.trusted) return lockFailed(AccountsSyncStatus::UntrustedLink);
    LockAttempt attempt = DataFolderLock::tryAcquire(location.file.parent_path());
    if (const auto refusal = accountsLockRefusal(attempt.failure)) return lockFailed(*refusal);
    LockedAccounts locked;
    locked.lock = std::move(attempt.lock);
    locked.file = location.file;

    // The file as this copy knows it, proved by its identity alone.
    if (known && known->settled && known->held) {
        const std::optional<FileIdentity> now = fileIdentity(location.file);
        if (now && *now == known->identity && known->held->identity() == now) {
            locked.unchanged = true;
            locked.mark = known;
            return locked;
        }
    }

    // The same bytes as this copy knows, found by their hash without holding them: no
    // need to parse them. Once that is found with the file's times settled, the identity
    // alone will do next time.
    if (known) {
        const std::optional<FileIdentity> now = fileIdentity(location.file);
        std::optional<BoundedReadResult> look;
        if (now && now->size == known->size) look = readIfMarkedBytes(location.file, *known, true);
        if (look && look->identity) {
            locked.unchanged = true;
            locked.mark = AccountsFileMark{*look->identity, known->size, known->contentHash, std::move(look->held),
                                           settledAt(*look->identity, locked.lock->takenAtNanoseconds())};
            return locked;
        }
    }

    // Another file: read whole and parsed (a failure to look at it above shows here).
    BoundedReadResult read = readDataFileBounded(location.file, kMaxAccountsFileBytes, true);
    switch (read.error) {
        case BoundedReadError::None: break;
        case BoundedReadError::OpenFailed: {
            std::error_code error;
            if (std::filesystem::exists(location.file, error) || error)
                return lockFailed(AccountsSyncStatus::OpenFailed);
            locked.missing = true;
            return locked;
        }
        case BoundedReadError::NotRegularFile: return lockFailed(AccountsSyncStatus::NotRegularFile);
        case BoundedReadError::UntrustedLink: return lockFailed(AccountsSyncStatus::UntrustedLink);
        case BoundedReadError::TooLarge: return lockFailed(AccountsSyncStatus::TooLarge);
        case BoundedReadError::ReadFailed: return lockFailed(AccountsSyncStatus::OpenFailed);
    }
    if (!read.identity) return lockFailed(AccountsSyncStatus::OpenFailed);
    const std::size_t hash = accountsContentHash(read.bytes);
    locked.mark = AccountsFileMark{*read.identity, read.bytes.size(), hash, std::move(read.held), false};
    // Changed back between the two looks.
    if (known && known->size == read.bytes.size() && known->contentHash == hash) {
        locked.unchanged = true;
        locked.mark->settled = settledAt(*read.identity, locked.lock->takenAtNanoseconds());
        return locked;
    }
    try {
        AccountsReadResult parsed = parseAccountsFile(read.bytes);
        if (!parsed.ok()) {
            locked.lock.reset();
            return lockFailed(accountsReadRefusal(parsed.problem->error), parsed.problem->line);
        }
        locked.users = std::move(parsed.users);
    } catch (const std::bad_alloc&) {
        return lockFailed(AccountsSyncStatus::OpenFailed);
    }
    return locked;
}

AccountsSyncStatus writeLockedAccounts(LockedAccounts& locked, const UserList& users) {
    AccountsFormatResult written;
    return writeLockedAccounts(locked, users, written);
}

AccountsSyncStatus writeLockedAccounts(LockedAccounts& locked, const UserList& users,
                                       AccountsFormatResult& written) {
    AccountsFormatResult formatted = formatAccountsFile(users, std::move(written));
    if (!formatted.ok()) return AccountsSyncStatus::TextRefused;
    const AtomicWriteResult outcome = writeFileAtomically(locked.file, formatted.bytes);
    if (outcome != AtomicWriteResult::Written) {
        // Their memory, for the bytes made again.
        written = std::move(formatted);
        return failedWriteStatus(outcome);
    }
    // Under the lock no other copy writes; should something else have put another file
    // in place meanwhile, its bytes differ from the hash and the next write reads it.
    locked.mark.reset();
    std::shared_ptr<const HeldFile> held = HeldFile::open(locked.file);
    if (const std::optional<FileIdentity> identity = held ? held->identity() : std::nullopt)
        locked.mark = AccountsFileMark{*identity, formatted.bytes.size(), accountsContentHash(formatted.bytes),
                                       std::move(held), false};
    written = std::move(formatted);
    return AccountsSyncStatus::Written;
}

AccountsSyncResult syncAccountsFile(const std::filesystem::path& path, UserList& users, UserList& baseline,
                                    std::optional<AccountsFileMark>& mark) {
    LockedAccounts locked = lockAndReadAccounts(path, mark);
    if (!locked.ok()) return failed(locked.status, locked.damagedLine);
    // Unchanged: the file holds `baseline`, which must stay as it is should the write fail.
    AccountsMerge merge = locked.unchanged ? mergeAccounts(baseline, users, UserList(baseline))
                                           : mergeAccounts(baseline, users, std::move(locked.users));
    if (const AccountsSyncStatus written = writeLockedAccounts(locked, merge.merged);
        written != AccountsSyncStatus::Written)
        return failed(written);
    locked.lock.reset();
    AccountsSyncResult result;
    result.conflicts = std::move(merge.conflicts);
    result.newIndexOfOld = std::move(merge.mergedIndexOfMine);
    mark = std::move(locked.mark);
    users = merge.merged;
    baseline = std::move(merge.merged);
    return result;
}

AccountsSyncResult syncAccountsFile(const std::filesystem::path& path, UserList& users, UserList& baseline) {
    std::optional<AccountsFileMark> unknown;
    return syncAccountsFile(path, users, baseline, unknown);
}

AccountsSyncResult syncAccountsFile(const std::filesystem::path& path, UserList& users, AccountsBaseline& baseline,
                                    std::optional<AccountsFileMark>& mark) {
    LockedAccounts locked = lockAndReadAccounts(path, mark);
    if (!locked.ok()) return failed(locked.status, locked.damagedLine);
    if (locked.unchanged && users.size() >= baseline.size()) {
        // The file holds `baseline`: merged in `users` itself, no second list. Until the
        // write is done the baseline's records are `users` with what the merge kept aside,
        // so the new bytes are made in the memory of its bytes, which are made again
        // should the write fail.
        InPlaceMerge merge = mergeAccountsInPlace(baseline, users);
        AccountsFormatResult written = baseline.takeMemory();
        if (const AccountsSyncStatus status = writeLockedAccounts(locked, users, written);
            status != AccountsSyncStatus::Written) {
            undoMergeInPlace(merge, users, [&baseline, &written](const UserList& onFile) {
                baseline = AccountsBaseline::ofWritten(formatAccountsFile(onFile, std::move(written)));
            });
            return failed(status);
        }
        return afterWrite(locked, merge.conflicts, merge.mergedIndexOfMine, mark, baseline, std::move(written));
    }
    AccountsMerge merge =
        mergeAccounts(baseline, users, locked.unchanged ? baselineRecords(baseline, users) : std::move(locked.users));
    AccountsFormatResult written;
    if (const AccountsSyncStatus status = writeLockedAccounts(locked, merge.merged, written);
        status != AccountsSyncStatus::Written)
        return failed(status);
    users = std::move(merge.merged);
    return afterWrite(locked, merge.conflicts, merge.mergedIndexOfMine, mark, baseline, std::move(written));
}

}  // namespace numira
