#pragma once
// The saver password in the settings file ([Saver] PWD): stored as a salted slow hash
// (Argon2id, libsodium's string form, which carries its own salt and costs), never as typed.
// A value written by an older version holds the password as typed; it still counts, compared
// exactly, until it is rewritten as a hash.
#include <optional>
#include <string>

namespace lumadesk {

inline constexpr int kPasswordMaxLength = 10;

// The stored form of a password; "" when hashing failed (out of memory).
std::string HashPassword(const std::string& typed);
// Whether a stored value is a hash (else it is a password as typed, or empty).
bool IsPasswordHash(const std::string& stored);
// Whether the typed text is the stored password (letter case counts). Nothing typed, or nothing
// stored, never matches.
bool PasswordMatches(const std::string& typed, const std::string& stored);

// [Saver] PWD of the settings file; nothing when the file cannot be read ("" when the key is
// absent).
std::optional<std::string> ReadStoredPassword(const std::string& settingsFile);
// Writes [Saver] PWD, the rest of the file unchanged, atomically. On failure the file is as it was,
// the result false and *error the reason to show.
bool WriteStoredPassword(const std::string& settingsFile, const std::string& stored, std::string* error);

} // namespace lumadesk
