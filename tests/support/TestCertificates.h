#pragma once

#include <filesystem>
#include <memory>
#include <openssl/types.h>
#include <string>

namespace velquin {

struct OpenSslFree {
    void operator()(X509* certificate) const;
    void operator()(EVP_PKEY* key) const;
};
using CertificatePointer = std::unique_ptr<X509, OpenSslFree>;
using KeyPointer = std::unique_ptr<EVP_PKEY, OpenSslFree>;

struct CertifiedKey {
    CertificatePointer certificate;
    KeyPointer key;
};

// A certificate authority made on the spot, trusted only by clients given its certificate.
// Failures of the OpenSSL calls throw std::runtime_error.
class TestCertificateAuthority {
public:
    explicit TestCertificateAuthority(const std::string& commonName);

    // A server certificate for 127.0.0.1 and "localhost", signed by this authority.
    CertifiedKey issueServerCertificate() const;
    // Writes this authority's certificate to `file` as PEM, for a client's CA bundle.
    void writeCertificatePem(const std::filesystem::path& file) const;

private:
    CertifiedKey authority_;
};

} // namespace velquin
