#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <cstdint>
#include <optional>

// The lobby header's texts and sizes: the title, the chip balance with the day's grant, and the
// privacy page the toolbar opens in the default browser. The balance is read from app storage here, as
// a QML number would lose the digits of a balance above 2^53.
class LobbyHeaderModel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(bool compact READ compact WRITE setCompact NOTIFY changed FINAL)
    // A number as QML has it; whole chips are kept.
    Q_PROPERTY(double grant READ grantValue WRITE setGrantValue NOTIFY changed FINAL)

    Q_PROPERTY(double titleSize READ titleSize NOTIFY changed FINAL)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY changed FINAL)
    Q_PROPERTY(QString balanceAccessibleName READ balanceAccessibleName NOTIFY changed FINAL)
    Q_PROPERTY(double balanceSize READ balanceSize NOTIFY changed FINAL)
    Q_PROPERTY(bool showsGrant READ showsGrant NOTIFY changed FINAL)
    Q_PROPERTY(QString grantText READ grantText NOTIFY changed FINAL)
    Q_PROPERTY(bool privacyAvailable READ privacyAvailable CONSTANT FINAL)

public:
    // Over the shared app storage's balance.
    explicit LobbyHeaderModel(QObject* parent = nullptr);

    bool compact() const { return isCompact; }
    void setCompact(bool value);
    std::int64_t balance() const;
    std::int64_t grant() const { return granted; }
    void setGrant(std::int64_t value);
    double grantValue() const { return static_cast<double>(granted); }
    void setGrantValue(double value);

    double titleSize() const { return isCompact ? 22 : 32; }
    QString balanceText() const;
    QString balanceAccessibleName() const;
    double balanceSize() const;
    bool showsGrant() const { return granted >= 1; }
    QString grantText() const;

    // "https://<live broadcast host>/privacy/"; none when the build names no host.
    static std::optional<QUrl> privacyPage(const QString& host);
    bool privacyAvailable() const { return privacyPage(host()).has_value(); }
    // Opens the page in the default browser; nothing without a page.
    Q_INVOKABLE bool openPrivacyPage() const;

signals:
    void changed();

private:
    static QString host();

    bool isCompact = false;
    std::int64_t granted = 0;
};
