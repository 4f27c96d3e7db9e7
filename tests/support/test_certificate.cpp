/*
 * Runs openssl to write a key and a one-day self-signed certificate into a temporary folder, then
 * loads both into memory before that folder is deleted. make() gives none when the command fails
 * or either file does not parse. The two configurations then set up the ends of a loopback TLS
 * connection.
 */
#include "test_certificate.h"

#include "real_time_wait.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// An unreadable file gives empty bytes, which parse to a null certificate or key that make()
// rejects.
QByteArray readAll(const QString& path) {
    QFile file{path};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

} // namespace

std::optional<TestCertificate> TestCertificate::make() {
    const QTemporaryDir folder;
    const auto keyFile = folder.filePath(QStringLiteral("key.pem"));
    const auto certificateFile = folder.filePath(QStringLiteral("certificate.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"),
                   QStringLiteral("/CN=localhost"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=DNS:localhost,IP:127.0.0.1"), QStringLiteral("-keyout"),
                   keyFile, QStringLiteral("-out"), certificateFile});
    if (!openssl.waitForFinished(realTimeDeadlineMilliseconds) ||
        openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        return std::nullopt;
    }
    TestCertificate made{QSslCertificate{readAll(certificateFile), QSsl::Pem},
                         QSslKey{readAll(keyFile), QSsl::Ec, QSsl::Pem}};
    if (made.certificate.isNull() || made.privateKey.isNull()) {
        return std::nullopt;
    }
    return made;
}

QSslConfiguration TestCertificate::serverConfiguration() const {
    auto configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(privateKey);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

QSslConfiguration TestCertificate::clientConfiguration() const {
    auto configuration = QSslConfiguration::defaultConfiguration();
    // This replaces the default authorities, so the client accepts this self-signed certificate
    // and no publicly signed one.
    configuration.setCaCertificates({certificate});
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return configuration;
}
