#pragma once

#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Our own pictures for the system symbols the views name ("sparkle", "xmark", "trophy.fill",
// "person.fill", "chevron.left" ...; see names()), drawn on a 24-point grid and scaled to the item.
// An unknown name draws nothing.
class ClubSymbol : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool known READ known NOTIFY nameChanged)

public:
    explicit ClubSymbol(QQuickItem* parent = nullptr);

    QString name() const { return symbolName; }
    void setName(const QString& value);
    QColor color() const { return symbolColor; }
    void setColor(const QColor& value);
    bool known() const;

    void paint(QPainter* painter) override;

    // The filled outline of a symbol on the 24 x 24 grid; empty for an unknown name.
    static QPainterPath outline(const QString& name);
    static QStringList names();

signals:
    void nameChanged();
    void colorChanged();

private:
    QString symbolName;
    QColor symbolColor = Qt::white;
};
