#pragma once

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <optional>

// A self-signed certificate for localhost and 127.0.0.1, made with the openssl command for loopback
// TLS servers in tests. A client trusts it through clientConfiguration(), with verification on.
struct TestCertificate {
    QSslCertificate certificate;
    QSslKey privateKey;

    // None when openssl is missing or fails.
    static std::optional<TestCertificate> make();

    QSslConfiguration serverConfiguration() const;
    QSslConfiguration clientConfiguration() const;
};
