#pragma once

#include <sodium.h>

#include <string>
#include <string_view>

namespace oldhouse_test {

// A file as the version before sealed it: the development key, and no generation.
inline std::string SealedWithTheDevelopmentKey(std::string_view name, std::string_view plain) {
    const std::string_view secret = "oldhouse-development-save-key-not-secret";
    const std::string_view context = "oldhouse.save-key.v1";
    unsigned char key[crypto_aead_xchacha20poly1305_ietf_KEYBYTES];
    crypto_generichash(key, sizeof key, reinterpret_cast<const unsigned char*>(secret.data()),
                       secret.size(), reinterpret_cast<const unsigned char*>(context.data()),
                       context.size());
    std::string out = std::string("OHSF\x01\0\0\0", 8);
    std::string ad = out + '\0' + std::string(name);
    std::string nonce(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, '\0');
    randombytes_buf(nonce.data(), nonce.size());
    std::string cipher(plain.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES, '\0');
    unsigned long long written = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        reinterpret_cast<unsigned char*>(cipher.data()), &written,
        reinterpret_cast<const unsigned char*>(plain.data()), plain.size(),
        reinterpret_cast<const unsigned char*>(ad.data()), ad.size(), nullptr,
        reinterpret_cast<const unsigned char*>(nonce.data()), key);
    return out + nonce + cipher.substr(0, written);
}

}  // namespace oldhouse_test
