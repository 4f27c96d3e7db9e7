/*
 * Makes a certificate, serves it from a TLS server on a free loopback port and connects two
 * clients in turn, one with the certificate's own client configuration and one with Qt's default.
 * Server and clients share this thread, so the handshake advances only while the wait runs the
 * event loop.
 */
#include "real_time_wait.h"
#include "test_certificate.h"

#include <QSslServer>
#include <QSslSocket>
#include <QTest>
#include <gtest/gtest.h>

// The certificate made for loopback servers passes a client's verification when trusted, and only then.
TEST(TestCertificateTest, ATrustingClientCompletesTheHandshakeWithALoopbackServer) {
    const auto made = TestCertificate::make();
    ASSERT_TRUE(made) << "openssl could not make a certificate";

    QSslServer server;
    server.setSslConfiguration(made->serverConfiguration());
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));

    struct Case {
        bool trusted;
        bool encrypted;
    };
    for (const auto& [trusted, expectEncrypted] : {Case{true, true}, Case{false, false}}) {
        QSslSocket client;
        client.setSslConfiguration(trusted ? made->clientConfiguration()
                                           : QSslConfiguration::defaultConfiguration());
        bool failed = false;
        // The errors are not ignored here, so a failed verification ends the handshake. The flag
        // lets the wait below finish on either outcome instead of running to its time limit.
        QObject::connect(&client, &QSslSocket::sslErrors, &client, [&] { failed = true; });
        client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), server.serverPort());
        EXPECT_TRUE(waitInRealTime([&] { return client.isEncrypted() || failed; }));
        EXPECT_EQ(client.isEncrypted(), expectEncrypted) << "trusted: " << trusted;
    }
}
