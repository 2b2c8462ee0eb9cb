#include "backends/linux/system/HmacMachineIdentity.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace velquin {
namespace {

// Fixed for good: changing it changes every machine's identifier.
constexpr std::array<unsigned char, 16> applicationKey = {
    0xd0, 0x0b, 0x95, 0xf3, 0x6c, 0x0f, 0x49, 0xe7, 0x7f, 0xd6, 0x16, 0x10, 0x19, 0x3c, 0xd8, 0x77};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The 16 bytes of a machine ID file: 32 hexadecimal digits and a line feed.
std::optional<std::array<unsigned char, 16>> machineId(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text(34, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    if (text.size() != 32) {
        return std::nullopt;
    }
    std::array<unsigned char, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = hexDigit(text[2 * i]);
        const int low = hexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return bytes;
}

} // namespace

HmacMachineIdentity::HmacMachineIdentity(std::filesystem::path machineIdFile)
    : machineIdFile_(std::move(machineIdFile)) {}

std::optional<std::string> HmacMachineIdentity::machineIdentifier() const {
    const auto id = machineId(machineIdFile_);
    if (!id) {
        return std::nullopt;
    }
    // Qt's HMAC: this library links Qt Core already and no crypto library.
    const QByteArray key(reinterpret_cast<const char*>(applicationKey.data()),
                         static_cast<qsizetype>(applicationKey.size()));
    const QByteArray message(reinterpret_cast<const char*>(id->data()),
                             static_cast<qsizetype>(id->size()));
    const QByteArray hmac =
        QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
    std::array<unsigned char, 16> digest{};
    std::memcpy(digest.data(), hmac.constData(), digest.size());
    // Version 4 and the RFC 4122 variant, as systemd marks the application-specific IDs it
    // derives the same way.
    digest[6] = static_cast<unsigned char>((digest[6] & 0x0f) | 0x40);
    digest[8] = static_cast<unsigned char>((digest[8] & 0x3f) | 0x80);
    std::string uuid;
    for (std::size_t i = 0; i < digest.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            uuid += '-';
        }
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", digest[i]);
        uuid += pair;
    }
    return uuid;
}

} // namespace velquin
