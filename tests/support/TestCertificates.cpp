#include "support/TestCertificates.h"

#include <atomic>
#include <fstream>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>
#include <utility>

namespace velquin {
namespace {

void check(bool succeeded, const char* what) {
    if (!succeeded) {
        throw std::runtime_error(std::string("OpenSSL failed to ") + what);
    }
}

KeyPointer newKey() {
    KeyPointer key(EVP_EC_gen("P-256"));
    check(key != nullptr, "generate a key");
    return key;
}

void addExtension(X509* certificate, X509V3_CTX& context, int nid, const char* value) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    check(extension != nullptr, "make a certificate extension");
    const int added = X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
    check(added == 1, "add a certificate extension");
}

// A new key with its certificate named `commonName`, signed by `issuer` or, without one, by
// itself.
CertifiedKey makeCertificate(const std::string& commonName, const CertifiedKey* issuer) {
    static std::atomic<long> nextSerial{1};
    CertifiedKey made{CertificatePointer(X509_new()), newKey()};
    X509* certificate = made.certificate.get();
    check(certificate != nullptr, "allocate a certificate");
    check(X509_set_version(certificate, X509_VERSION_3) == 1, "set the version");
    check(ASN1_INTEGER_set(X509_get_serialNumber(certificate), nextSerial++) == 1,
          "set the serial number");
    // An hour back allows for clock skew; a day covers any test run.
    check(X509_gmtime_adj(X509_getm_notBefore(certificate), -3600) != nullptr, "set notBefore");
    check(X509_gmtime_adj(X509_getm_notAfter(certificate), 86400) != nullptr, "set notAfter");
    X509_NAME* subject = X509_get_subject_name(certificate);
    check(X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8,
                                     reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                                     -1, 0) == 1,
          "set the subject");
    X509* issuerCertificate = issuer != nullptr ? issuer->certificate.get() : certificate;
    check(X509_set_issuer_name(certificate, X509_get_subject_name(issuerCertificate)) == 1,
          "set the issuer");
    check(X509_set_pubkey(certificate, made.key.get()) == 1, "set the public key");

    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuerCertificate, certificate, nullptr, nullptr, 0);
    addExtension(certificate, context, NID_subject_key_identifier, "hash");
    if (issuer == nullptr) {
        addExtension(certificate, context, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(certificate, context, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        addExtension(certificate, context, NID_authority_key_identifier, "keyid:always");
        addExtension(certificate, context, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(certificate, context, NID_key_usage, "critical,digitalSignature");
        addExtension(certificate, context, NID_ext_key_usage, "serverAuth");
        addExtension(certificate, context, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    }
    EVP_PKEY* signingKey = issuer != nullptr ? issuer->key.get() : made.key.get();
    check(X509_sign(certificate, signingKey, EVP_sha256()) > 0, "sign a certificate");
    return made;
}

} // namespace

void OpenSslFree::operator()(X509* certificate) const {
    X509_free(certificate);
}
void OpenSslFree::operator()(EVP_PKEY* key) const {
    EVP_PKEY_free(key);
}

TestCertificateAuthority::TestCertificateAuthority(const std::string& commonName)
    : authority_(makeCertificate(commonName, nullptr)) {}

CertifiedKey TestCertificateAuthority::issueServerCertificate() const {
    return makeCertificate("127.0.0.1", &authority_);
}

void TestCertificateAuthority::writeCertificatePem(const std::filesystem::path& file) const {
    std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), &BIO_free);
    check(memory != nullptr && PEM_write_bio_X509(memory.get(), authority_.certificate.get()) == 1,
          "write a certificate as PEM");
    char* data = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &data);
    std::ofstream out(file, std::ios::binary);
    out.write(data, length);
    check(static_cast<bool>(out.flush()), "save the certificate file");
}

} // namespace velquin
