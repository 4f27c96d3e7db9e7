#pragma once

#include <QQuick3DTextureData>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The drawn back of a deck style (its app-storage text; unknown or empty texts mean the default style) as
// a Quick 3D texture; without a drawn image the
// texture stays empty and hasImage is false, so the card keeps its plain back colour.
class ClubCardBackTexture : public QQuick3DTextureData {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString style READ style WRITE setStyle NOTIFY styleChanged FINAL)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY styleChanged FINAL)

public:
    explicit ClubCardBackTexture(QQuick3DObject* parent = nullptr);

    QString style() const { return backStyle; }
    void setStyle(const QString& style);
    bool hasImage() const { return imageShown; }

signals:
    void styleChanged();

private:
    QString backStyle;
    bool loaded = false;
    bool imageShown = false;
};
