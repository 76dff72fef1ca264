// Password hashing with libsodium's Argon2id (crypto_pwhash_str). A stored password is
// either such a hash string or, in accounts written before hashing, the plain password;
// `passwordMatches` accepts both, so old accounts keep working until their next log-in
// replaces the plain text by a hash.
//
// Passwords are UTF-8 in memory, and the hash is taken over those UTF-8 bytes. The
// hash string itself is ASCII, so it is stored unchanged in the Windows-1250 file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace numira {

// Work factors of new hashes (Argon2id operations and memory in bytes). Verifying
// always uses the factors written into the stored hash.
struct PasswordHashCost {
    unsigned long long operations;
    std::size_t memoryBytes;
};

PasswordHashCost interactivePasswordHashCost();  // the default
PasswordHashCost minimumPasswordHashCost();

PasswordHashCost passwordHashCost();
void setPasswordHashCost(PasswordHashCost cost);
// Lowers the cost of new hashes to the minimum for the rest of the process, so that
// tests creating accounts run fast.
void setPasswordHashCostForTests();

// nullopt when libsodium cannot be initialised or runs out of memory.
std::optional<std::string> hashPassword(std::string_view password);

// What a stored password line holds. Every text that begins with "$argon2" is taken
// for a hash; it counts as one only when libsodium can read it and its costs lie
// within what this program writes: Argon2id version 19 with 1..2 passes over 8 KiB ..
// 64 MiB (libsodium's minimum .. interactive cost), or an Argon2i hash of older files
// with 3..4 passes over 8 KiB .. 32 MiB, both with one lane. Anything else of that
// form is damaged: verifying it could take hours or gigabytes, and taking it for a
// plain password would let the damaged text itself log in.
enum class StoredPasswordKind { Plain, Hash, DamagedHash };
StoredPasswordKind storedPasswordKind(std::string_view stored);

// True when storedPasswordKind gives Hash.
bool isPasswordHash(std::string_view stored);

// A stored hash is verified; a plain stored password is compared byte for byte; a
// damaged hash matches nothing.
bool passwordMatches(std::string_view stored, std::string_view typed);

}  // namespace numira
