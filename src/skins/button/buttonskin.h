#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// What the plain-button skins share: the four states ("disabled", "down", "over", "up"), the one
// state rectangle that each state shows beneath the label and the icon ("bgRect" for "up" and
// "over", "bgRectDown", "bgRectDisabled"), each made the first time one of its states is entered
// and reused afterwards, and a minimum size of 60 by 60. A skin starts in "disabled" and then
// follows the state that its button gives it.
//
// Colour members are read through: every read asks the theme facade again. An assignment keeps
// nothing; when it differs from the theme's value it is announced (propertyChange with the theme's
// value as the old one and the assigned value as the new one, and coloursChanged), so bound paints
// read the member again and get the theme's value back.
class ButtonSkin : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The button skins are made by their layouts.")
    Q_PROPERTY(QString currentState READ currentState WRITE setCurrentState NOTIFY currentStateChanged)
    Q_PROPERTY(QString shownRect READ shownRect NOTIFY currentStateChanged)
    Q_PROPERTY(QStringList madeRects READ madeRects NOTIFY madeRectsChanged)
    Q_PROPERTY(bool bgRectMade READ bgRectMade NOTIFY madeRectsChanged)
    Q_PROPERTY(bool bgRectDownMade READ bgRectDownMade NOTIFY madeRectsChanged)
    Q_PROPERTY(bool bgRectDisabledMade READ bgRectDisabledMade NOTIFY madeRectsChanged)
    Q_PROPERTY(int minWidth READ minWidth CONSTANT)
    Q_PROPERTY(int minHeight READ minHeight CONSTANT)
public:
    static constexpr int kMinimumSize = 60;
    static inline const QStringList kStates{QStringLiteral("disabled"), QStringLiteral("down"), QStringLiteral("over"),
                                            QStringLiteral("up")};

    // The rectangle each state shows; an empty name shows none.
    struct StateRects
    {
        QString up = QStringLiteral("bgRect");
        QString over = QStringLiteral("bgRect");
        QString down = QStringLiteral("bgRectDown");
        QString disabled = QStringLiteral("bgRectDisabled");
    };

    explicit ButtonSkin(QObject *parent = nullptr);

    QString currentState() const { return m_state; }
    // One of the four states; anything else is ignored.
    void setCurrentState(const QString &state);
    // The state rectangle that is part of the skin now.
    QString shownRect() const { return rectFor(m_state); }
    // The state rectangles made so far, in the order they were made.
    QStringList madeRects() const { return m_made; }
    bool bgRectMade() const { return m_made.contains(QLatin1String("bgRect")); }
    bool bgRectDownMade() const { return m_made.contains(QLatin1String("bgRectDown")); }
    bool bgRectDisabledMade() const { return m_made.contains(QLatin1String("bgRectDisabled")); }
    int minWidth() const { return m_minimumSize; }
    int minHeight() const { return m_minimumSize; }

    // The rectangle of a state in the plain-button skins.
    static QString rectOf(const QString &state);
    // The rectangle of a state in this skin; empty for none.
    QString rectFor(const QString &state) const;

signals:
    void currentStateChanged();
    void madeRectsChanged();
    // Any colour member may read differently.
    void coloursChanged();
    // An assignment to a colour member that differed from its value.
    void propertyChange(const QString &property, const QVariant &oldValue, const QVariant &newValue);

protected:
    // A skin with its own state rectangles and minimum size.
    ButtonSkin(StateRects rects, int minimumSize, QObject *parent);
    virtual void stateChanging(const QString &from, const QString &to)
    {
        Q_UNUSED(from);
        Q_UNUSED(to);
    }
    // The assignment rule of the observable colour members.
    void assign(const char *member, quint32 current, int value);

private:
    void makeRect(const QString &rect);

    QString m_state = QStringLiteral("disabled");
    QStringList m_made;
    StateRects m_rects;
    int m_minimumSize = kMinimumSize;
};

// A skin with a colour member for each of its three state rectangles, read through from the theme.
class FilledButtonSkin : public ButtonSkin
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of the button skins.")
    Q_PROPERTY(
        int buttonBackgroundColor READ buttonBackgroundColor WRITE setButtonBackgroundColor NOTIFY coloursChanged)
    Q_PROPERTY(int buttonBackgroundColorDown READ buttonBackgroundColorDown WRITE setButtonBackgroundColorDown NOTIFY
                   coloursChanged)
    Q_PROPERTY(int buttonBackgroundColorDisabled READ buttonBackgroundColorDisabled WRITE
                   setButtonBackgroundColorDisabled NOTIFY coloursChanged)
public:
    using ButtonSkin::ButtonSkin;

    virtual int buttonBackgroundColor() const = 0;
    void setButtonBackgroundColor(int value) { assign("buttonBackgroundColor", buttonBackgroundColor(), value); }
    virtual int buttonBackgroundColorDown() const = 0;
    void setButtonBackgroundColorDown(int value)
    {
        assign("buttonBackgroundColorDown", buttonBackgroundColorDown(), value);
    }
    virtual int buttonBackgroundColorDisabled() const = 0;
    void setButtonBackgroundColorDisabled(int value)
    {
        assign("buttonBackgroundColorDisabled", buttonBackgroundColorDisabled(), value);
    }
};

// The reference skin: a filled rectangle in the button colours, the label in the dark-page text colour.
// Its disabled colour is the pressed one: the theme has no disabled colour for plain buttons.
class SkinButtonDefault : public FilledButtonSkin
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int buttonFontColor READ buttonFontColor WRITE setButtonFontColor NOTIFY coloursChanged)
public:
    using FilledButtonSkin::FilledButtonSkin;

    int buttonBackgroundColor() const override;
    int buttonBackgroundColorDown() const override;
    int buttonBackgroundColorDisabled() const override;
    int buttonFontColor() const;
    void setButtonFontColor(int value) { assign("buttonFontColor", buttonFontColor(), value); }
};

// A see-through button whose label and icon stand side by side in a row. Once, when the row has
// been made, an empty label and a missing icon are taken out of it for good (rowCreated()).
class SkinButtonDefaultTranslucent : public ButtonSkin
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int buttonFontColor READ buttonFontColor WRITE setButtonFontColor NOTIFY coloursChanged)
    Q_PROPERTY(bool labelIncluded READ labelIncluded NOTIFY partsChanged)
    Q_PROPERTY(bool iconIncluded READ iconIncluded NOTIFY partsChanged)
public:
    using ButtonSkin::ButtonSkin;

    Q_INVOKABLE int getActionBarButtonColor() const;
    int buttonFontColor() const;
    void setButtonFontColor(int value) { assign("buttonFontColor", buttonFontColor(), value); }

    bool labelIncluded() const { return m_labelIncluded; }
    bool iconIncluded() const { return m_iconIncluded; }
    // The row has been made with this label text and icon; only the first call counts.
    Q_INVOKABLE void rowCreated(const QString &label, bool hasIcon);

signals:
    void partsChanged();

private:
    bool m_rowCreated = false;
    bool m_labelIncluded = true;
    bool m_iconIncluded = true;
};

// A see-through button with label and icon placed straight in the skin.
class SkinButtonDefaultTranslucentFontBlack : public ButtonSkin
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int buttonFontColor READ buttonFontColor WRITE setButtonFontColor NOTIFY coloursChanged)
public:
    using ButtonSkin::ButtonSkin;

    Q_INVOKABLE int getActionBarButtonColor() const;
    int buttonFontColor() const;
    void setButtonFontColor(int value) { assign("buttonFontColor", buttonFontColor(), value); }
};

// A see-through menu button with its label only (no icon part). Its colours are its own layout's:
// nothing can be assigned to them.
class SkinButtonMenuTranslucent : public ButtonSkin
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int actionBarButtonColor READ getActionBarButtonColor NOTIFY coloursChanged)
    Q_PROPERTY(int buttonFontColor READ buttonFontColor NOTIFY coloursChanged)
    Q_PROPERTY(int colorMenuButtonBorder READ getColorMenuButtonBorder NOTIFY coloursChanged)
public:
    using ButtonSkin::ButtonSkin;

private:
    int getActionBarButtonColor() const;
    int buttonFontColor() const;
    int getColorMenuButtonBorder() const;
};

// The sign-up button: one fill and two strokes in its three background colours; the pressed colour
// is fixed, whatever the theme. Its label colour is a plain member: assignments do nothing and
// announce nothing, and the layout reads it once.
class SkinButtonCadastrar : public FilledButtonSkin
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int buttonFontColor READ buttonFontColor WRITE setButtonFontColor)
public:
    static constexpr quint32 kPressedColor = 0x101010;
    using FilledButtonSkin::FilledButtonSkin;

    int buttonBackgroundColor() const override;
    int buttonBackgroundColorDown() const override { return int(kPressedColor); }
    int buttonBackgroundColorDisabled() const override;
    int buttonFontColor() const;
    void setButtonFontColor(int) {}
};

// The Facebook button: the Facebook colours, and the icon dimmed to 0.8 while pressed.
class SkinButtonFacebook : public FilledButtonSkin
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int buttonFontColor READ buttonFontColor WRITE setButtonFontColor NOTIFY coloursChanged)
    Q_PROPERTY(qreal iconAlpha READ iconAlpha WRITE setIconAlpha NOTIFY iconAlphaChanged)
public:
    static constexpr qreal kPressedIconAlpha = 0.8;
    using FilledButtonSkin::FilledButtonSkin;

    int buttonBackgroundColor() const override;
    int buttonBackgroundColorDown() const override;
    int buttonBackgroundColorDisabled() const override;
    int buttonFontColor() const;
    void setButtonFontColor(int value) { assign("buttonFontColor", buttonFontColor(), value); }

    qreal iconAlpha() const { return m_iconAlpha; }
    void setIconAlpha(qreal alpha);

signals:
    void iconAlphaChanged();

protected:
    void stateChanging(const QString &from, const QString &to) override;

private:
    qreal m_iconAlpha = 1;
    qreal m_alphaBeforeDown = 1;
};
