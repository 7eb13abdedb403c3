/*
 * Wraps OpenSSL's EVP calls so that AES and Base64 turn one whole string into another, with no
 * state kept between calls. Both AES directions share one routine and differ only in a flag; the
 * Base64 pair is independent of them. Bad input to decoding or decryption ends in
 * std::invalid_argument.
 */
#include "Platform/Storage/Cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Platform {
namespace {

constexpr size_t BlockSize = 16;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string RunAes(const AesKey& key, std::string_view input, bool encrypt) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 16 bytes of input encrypt to 32; one spare block covers the
    // longest case.
    std::string output(input.size() + BlockSize, '\0');
    int body = 0;
    int tail = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr, encrypt) ||
        !EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail)) {
        // OpenSSL queues errors per thread, and entries left here could be mistaken for a later
        // call's failure.
        ERR_clear_error();
        throw std::invalid_argument(encrypt ? "The data cannot be encrypted" : "The data cannot be decrypted");
    }
    output.resize(static_cast<size_t>(body) + static_cast<size_t>(tail));
    return output;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Four characters for each three bytes begun, plus the NUL that EVP_EncodeBlock writes: 4
    // bytes need 9 here, and the resize leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<size_t>(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size()))));
    return text;
}

std::string FromBase64(std::string_view text) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library's decoder accepts "=" anywhere and counts the padding as data.
    const size_t end = std::min(digits.find_first_not_of(alphabet), digits.size());
    const size_t padding = digits.size() - end;
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', end) != std::string::npos)
        throw std::invalid_argument("The text is not Base64");
    // For "TQ==" the padding is 2: three bytes are decoded, and cutting two leaves the one real
    // byte.
    std::string bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Buffer(bytes), Bytes(digits), static_cast<int>(digits.size()));
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string AesEncrypt(const AesKey& key, std::string_view bytes) { return RunAes(key, bytes, true); }

std::string AesDecrypt(const AesKey& key, std::string_view bytes) { return RunAes(key, bytes, false); }

}  // namespace Platform
