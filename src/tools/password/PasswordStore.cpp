#include "tools/password/PasswordStore.h"

#include "platform/IniFile.h"

#include <sodium.h>

namespace lumadesk {

namespace {

constexpr const char* kSection = "Saver";
constexpr const char* kKey = "PWD";

bool SodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

std::string HashPassword(const std::string& typed)
{
    if (!SodiumReady())
        return {};
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, typed.data(), typed.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return out;
}

bool IsPasswordHash(const std::string& stored)
{
    return stored.rfind("$argon2", 0) == 0;
}

bool PasswordMatches(const std::string& typed, const std::string& stored)
{
    if (typed.empty() || stored.empty())
        return false;
    if (!IsPasswordHash(stored))
        return typed == stored;
    return SodiumReady() && crypto_pwhash_str_verify(stored.c_str(), typed.data(), typed.size()) == 0;
}

std::optional<std::string> ReadStoredPassword(const std::string& settingsFile)
{
    IniFile ini;
    if (!ini.Load(settingsFile))
        return std::nullopt;
    return ini.ReadString(kSection, kKey, "");
}

bool WriteStoredPassword(const std::string& settingsFile, const std::string& stored, std::string* error)
{
    IniFile ini;
    if (!ini.Load(settingsFile, error))
        return false;
    if (!ini.WriteString(kSection, kKey, stored)) {
        if (error)
            *error = "パスワードを書き込めません";
        return false;
    }
    return ini.Save(error);
}

} // namespace lumadesk
