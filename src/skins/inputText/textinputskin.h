#pragma once

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

// The skins of text fields: where the text field part and the prompt part of a host go, how large the
// host measures and how its background is drawn. The host writes its styles (paddings, font size,
// maximum number of characters, content background) and what it measures of its text (the height of
// the sample line "Wj" and the text field's preferred height) and its size; the skin answers with
// rectangles, in the host's own coordinates, that the host's layout follows.
class TextInputSkin : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use one of the text-input skins.")
    Q_PROPERTY(qreal paddingLeft READ paddingLeft WRITE setPaddingLeft NOTIFY changed)
    Q_PROPERTY(qreal paddingTop READ paddingTop WRITE setPaddingTop NOTIFY changed)
    Q_PROPERTY(qreal paddingRight READ paddingRight WRITE setPaddingRight NOTIFY changed)
    Q_PROPERTY(qreal paddingBottom READ paddingBottom WRITE setPaddingBottom NOTIFY changed)
    Q_PROPERTY(qreal fontSize READ fontSize WRITE setFontSize NOTIFY changed)
    Q_PROPERTY(int maxChars READ maxChars WRITE setMaxChars NOTIFY changed)
    Q_PROPERTY(qreal sampleLineHeight READ sampleLineHeight WRITE setSampleLineHeight NOTIFY changed)
    Q_PROPERTY(qreal textHeight READ textHeight WRITE setTextHeight NOTIFY changed)
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(qreal height READ height WRITE setHeight NOTIFY changed)
    Q_PROPERTY(QColor contentBackgroundColor READ contentBackgroundColor WRITE setContentBackgroundColor NOTIFY changed)
    Q_PROPERTY(qreal contentBackgroundAlpha READ contentBackgroundAlpha WRITE setContentBackgroundAlpha RESET
                   resetContentBackgroundAlpha NOTIFY changed)

    Q_PROPERTY(qreal measuredWidth READ measuredWidth NOTIFY measureChanged)
    Q_PROPERTY(qreal measuredHeight READ measuredHeight NOTIFY measureChanged)
    Q_PROPERTY(QRectF textFieldRect READ textFieldRect NOTIFY changed)
    Q_PROPERTY(QRectF promptRect READ promptRect NOTIFY changed)
    Q_PROPERTY(QRectF borderRect READ borderRect NOTIFY changed)
    Q_PROPERTY(QRectF backgroundRect READ backgroundRect NOTIFY changed)
    Q_PROPERTY(QRectF innerBackgroundRect READ innerBackgroundRect NOTIFY changed)
    Q_PROPERTY(qreal backgroundAlpha READ backgroundAlpha NOTIFY changed)
    Q_PROPERTY(qreal cornerRadius READ cornerRadius NOTIFY changed)
public:
    explicit TextInputSkin(QObject *parent = nullptr);

    qreal paddingLeft() const { return m_paddingLeft; }
    void setPaddingLeft(qreal v) { update(m_paddingLeft, v, true); }
    qreal paddingTop() const { return m_paddingTop; }
    void setPaddingTop(qreal v) { update(m_paddingTop, v, true); }
    qreal paddingRight() const { return m_paddingRight; }
    void setPaddingRight(qreal v) { update(m_paddingRight, v, true); }
    qreal paddingBottom() const { return m_paddingBottom; }
    void setPaddingBottom(qreal v) { update(m_paddingBottom, v, true); }
    qreal fontSize() const { return m_fontSize; }
    void setFontSize(qreal v) { update(m_fontSize, v, true); }
    // The host's maximum number of characters; 0 for none.
    int maxChars() const { return m_maxChars; }
    void setMaxChars(int v);
    // The text field's measured height of the sample text "Wj"; below 0 when there is no text field.
    qreal sampleLineHeight() const { return m_sampleLineHeight; }
    void setSampleLineHeight(qreal v) { update(m_sampleLineHeight, v, true); }
    // The text field's preferred height.
    qreal textHeight() const { return m_textHeight; }
    void setTextHeight(qreal v) { update(m_textHeight, v); }
    qreal width() const { return m_width; }
    void setWidth(qreal v) { update(m_width, v); }
    qreal height() const { return m_height; }
    void setHeight(qreal v) { update(m_height, v); }
    QColor contentBackgroundColor() const { return m_contentBackgroundColor; }
    void setContentBackgroundColor(const QColor &c);
    // The host's content background alpha; below 0 when the host gives none.
    qreal contentBackgroundAlpha() const { return m_contentBackgroundAlpha; }
    void setContentBackgroundAlpha(qreal v) { update(m_contentBackgroundAlpha, v); }
    void resetContentBackgroundAlpha() { update(m_contentBackgroundAlpha, -1.0); }

    virtual qreal measuredWidth() const = 0;
    virtual qreal measuredHeight() const = 0;
    virtual QRectF textFieldRect() const = 0;
    virtual QRectF promptRect() const = 0;
    // The border artwork's place; empty when no border shows.
    virtual QRectF borderRect() const = 0;
    virtual QRectF backgroundRect() const = 0;
    // A second background rectangle drawn over the first; empty when there is none.
    virtual QRectF innerBackgroundRect() const { return {}; }
    virtual qreal backgroundAlpha() const = 0;
    virtual qreal cornerRadius() const = 0;

signals:
    // Anything of the layout may read differently.
    void changed();
    // The measurement may read differently (a change of the host's styles, not of its size).
    void measureChanged();

protected:
    void update(qreal &member, qreal value, bool measured = false);

private:
    qreal m_paddingLeft = 0;
    qreal m_paddingTop = 0;
    qreal m_paddingRight = 0;
    qreal m_paddingBottom = 0;
    qreal m_fontSize = 12;
    int m_maxChars = 0;
    qreal m_sampleLineHeight = -1;
    qreal m_textHeight = 0;
    qreal m_width = 0;
    qreal m_height = 0;
    QColor m_contentBackgroundColor = Qt::white;
    qreal m_contentBackgroundAlpha = -1;
};

// The family of small skins (SkinTextInputVD, SkinTextAreaVD, SkinDefaultTextInput): the same metrics at
// every density, a border drawn for 160 dpi, a translucent background (alpha 0.8 whatever the host
// says), one line of height and the text centred vertically. The right padding counts as 0. On iOS the
// text field drops the bottom padding from its height while the soft keyboard is up.
class TextSkinFamily : public TextInputSkin
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use SkinTextInputVD, SkinTextAreaVD or SkinDefaultTextInput.")
    Q_PROPERTY(bool _isIOS READ isIOS CONSTANT)
    Q_PROPERTY(bool _isEditing READ isEditing NOTIFY editingChanged)
    Q_PROPERTY(int defaultWidth READ defaultWidth CONSTANT)
    Q_PROPERTY(int defaultHeight READ defaultHeight CONSTANT)
public:
    static constexpr qreal kBorderSize = 1;
    static constexpr qreal kCornerEllipse = 4;
    static constexpr int kDefaultWidth = 300;
    static constexpr int kDefaultHeight = 30;
    static constexpr qreal kBackgroundAlpha = 0.8;
    // The room that a text field keeps beside its characters (the caret's).
    static constexpr qreal kTextFieldWidthPadding = 4;

    explicit TextSkinFamily(QObject *parent = nullptr);
    // For tests: a skin that believes it runs on iOS or not.
    TextSkinFamily(bool isIOS, QObject *parent);

    bool isIOS() const { return m_isIOS; }
    bool isEditing() const { return m_isEditing; }
    int defaultWidth() const { return kDefaultWidth; }
    int defaultHeight() const { return kDefaultHeight; }

    // The whole part of the larger of 1 and the font size minus 2.
    static qreal characterWidth(qreal fontSize);

    qreal measuredWidth() const override;
    qreal measuredHeight() const override;
    QRectF textFieldRect() const override;
    QRectF promptRect() const override;
    QRectF borderRect() const override;
    QRectF backgroundRect() const override;
    qreal backgroundAlpha() const override { return kBackgroundAlpha; }
    qreal cornerRadius() const override { return kCornerEllipse / 2; }

    // The soft keyboard, on iOS only: about to rise (ignored when its default was prevented), and gone.
    Q_INVOKABLE void softKeyboardActivating(bool defaultPrevented = false);
    Q_INVOKABLE void softKeyboardDeactivate();

signals:
    void editingChanged();

protected:
    // Whether the text field spans the whole width from the left edge and the border never shows.
    virtual bool fullWidthField() const { return false; }

private:
    qreal textTop() const;
    qreal fieldHeight() const;
    void setEditing(bool editing);

    bool m_isIOS;
    bool m_isEditing = false;
};

// Single-line form fields.
class SkinTextInputVD : public TextSkinFamily
{
    Q_OBJECT
    QML_ELEMENT
public:
    using TextSkinFamily::TextSkinFamily;
};

// Multi-line areas that measure one line high.
class SkinTextAreaVD : public TextSkinFamily
{
    Q_OBJECT
    QML_ELEMENT
public:
    using TextSkinFamily::TextSkinFamily;
};

// Single-line boxes without a border whose text starts at the left edge (search boxes).
class SkinDefaultTextInput : public TextSkinFamily
{
    Q_OBJECT
    QML_ELEMENT
public:
    using TextSkinFamily::TextSkinFamily;

protected:
    bool fullWidthField() const override { return true; }
};

// Multi-line areas whose text fills the whole padded area, with a default height by density and a
// background drawn twice: the whole control, then again inside a 1-pixel rim.
class NativeTextAreaSkinOrvani : public TextInputSkin
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int applicationDpi READ applicationDpi WRITE setApplicationDpi NOTIFY changed)
    Q_PROPERTY(int defaultHeight READ defaultHeight NOTIFY changed)
public:
    using TextInputSkin::TextInputSkin;

    // The application's density class; the design density unless set.
    int applicationDpi() const { return m_applicationDpi; }
    void setApplicationDpi(int dpi);
    int defaultHeight() const { return defaultHeightFor(m_applicationDpi); }
    static int defaultHeightFor(int dpi);
    static qreal cornerEllipseFor(int dpi);

    // The base measurement: the default height, and the default width of the family.
    qreal measuredWidth() const override { return TextSkinFamily::kDefaultWidth; }
    qreal measuredHeight() const override { return defaultHeight(); }
    QRectF textFieldRect() const override;
    QRectF promptRect() const override { return textFieldRect(); }
    QRectF borderRect() const override { return {}; }
    QRectF backgroundRect() const override { return {0, 0, width(), height()}; }
    QRectF innerBackgroundRect() const override { return {1, 1, width() - 2, height() - 2}; }
    qreal backgroundAlpha() const override;
    qreal cornerRadius() const override { return cornerEllipseFor(m_applicationDpi) / 2; }

private:
    int m_applicationDpi = 240;
};
