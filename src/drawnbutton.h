#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "drawnicon.h"

// The state of a drawn button: its press highlight `fundo`, shown while the button is pressed and
// hidden on release or when the pointer leaves it; the hand cursor; and whether the button takes
// pointer input at all. The layout reports the pointer and the click; owners listen to clicked().
//
// The step run when the button is first shown (firstShown(), once) turns on the hand cursor and
// attaches the highlight to the pointer; until then a press shows no highlight.
class DrawnButton : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal fundoOpacity READ fundoOpacity NOTIFY fundoOpacityChanged)
    Q_PROPERTY(bool buttonMode READ buttonMode NOTIFY shownChanged)
    Q_PROPERTY(bool inputEnabled READ inputEnabled NOTIFY inputEnabledChanged)
public:
    explicit DrawnButton(QObject *parent = nullptr) : QObject(parent) {}

    qreal fundoOpacity() const { return m_fundoOpacity; }
    bool buttonMode() const { return m_shown; }
    bool inputEnabled() const { return m_inputEnabled; }

    // The highlight shown and hidden (the pointer event is ignored).
    Q_INVOKABLE void onMyMouseDown(const QVariant &event = {});
    Q_INVOKABLE void onMyMouseUp(const QVariant &event = {});

    // What the layout reports of the pointer over the button.
    Q_INVOKABLE void pointerPressed();
    Q_INVOKABLE void pointerReleased();
    Q_INVOKABLE void pointerLeft();
    // The button's ordinary click: delivered while the button takes input.
    Q_INVOKABLE void click();

    Q_INVOKABLE void firstShown();
    bool isShown() const { return m_shown; }

signals:
    void fundoOpacityChanged();
    void shownChanged();
    void inputEnabledChanged();
    void clicked();

protected:
    // The button's own part of the first-shown step, after the common part.
    virtual void shownSteps() {}
    void setInputEnabled(bool on);

private:
    void setFundoOpacity(qreal opacity);

    qreal m_fundoOpacity = 0; // as drawn: hidden
    bool m_shown = false;
    bool m_inputEnabled = true;
};

// A circular button or a feed tab: `is_enabled` false greys the icon (iconeTinted: a full tint to
// the theme's grey, the icon at full opacity) and turns the button's input off; true gives the
// plain icon and the input back. The flag reads false until the button is first shown, which sets
// it true without undoing an earlier disable.
class DisablableDrawnButton : public DrawnButton
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool is_enabled READ is_enabled WRITE setIs_enabled NOTIFY is_enabledChanged)
    Q_PROPERTY(bool iconeTinted READ iconeTinted NOTIFY iconeChanged)
    Q_PROPERTY(qreal iconeOpacity READ iconeOpacity NOTIFY iconeChanged)
public:
    using DrawnButton::DrawnButton;

    bool is_enabled() const { return m_enabled; }
    void setIs_enabled(bool enabled);
    bool iconeTinted() const { return m_tinted; }
    qreal iconeOpacity() const { return m_iconeOpacity; }

signals:
    void is_enabledChanged();
    void iconeChanged();

protected:
    void shownSteps() override;
    void setIconeOpacity(qreal opacity);

private:
    bool m_enabled = false;
    bool m_tinted = false;
    qreal m_iconeOpacity = 1;
};

// The circular share button: `is_portrait` true hides its icon, false shows it; the highlight
// and the input stay as they are.
class ShareDrawnButton : public DisablableDrawnButton
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool is_portrait READ is_portrait WRITE setIs_portrait NOTIFY is_portraitChanged)
public:
    using DisablableDrawnButton::DisablableDrawnButton;

    bool is_portrait() const { return m_portrait; }
    void setIs_portrait(bool portrait);

signals:
    void is_portraitChanged();

private:
    bool m_portrait = false;
};

// A footer button: a caption `texto` under its icon. `text` shows the text form of any value;
// `cheio` is the icon's flag, read and written through. The icon is created with the button, of
// the kind given (a plain icon only keeps the flag).
class CaptionDrawnButton : public DrawnButton
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made with their icon by their owners.")
    Q_PROPERTY(QVariant text READ text WRITE writeText NOTIFY textoChanged)
    Q_PROPERTY(QString texto READ texto NOTIFY textoChanged)
    Q_PROPERTY(qreal textoOpacity READ textoOpacity NOTIFY textoOpacityChanged)
    Q_PROPERTY(bool cheio READ cheio WRITE setCheio NOTIFY cheioChanged)
    Q_PROPERTY(DrawnIcon *icone READ icone CONSTANT)
public:
    explicit CaptionDrawnButton(DrawnIcon::Kind iconKind, QObject *parent = nullptr);

    QVariant text() const { return m_texto; }
    // The `text` setter.
    virtual void writeText(const QVariant &value);
    QString texto() const { return m_texto; }
    qreal textoOpacity() const { return m_textoOpacity; }
    bool cheio() const { return m_icone->cheio(); }
    void setCheio(bool cheio) { m_icone->setCheio(cheio); }
    DrawnIcon *icone() const { return m_icone; }

signals:
    void textoChanged();
    void textoOpacityChanged();
    void cheioChanged();

protected:
    void showTexto(const QString &text);
    void setTextoOpacity(qreal opacity);

private:
    DrawnIcon *m_icone;
    QString m_texto;
    qreal m_textoOpacity = 1;
};

// The see-post button: a plain icon.
class VerPostDrawnButton : public CaptionDrawnButton
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit VerPostDrawnButton(QObject *parent = nullptr) : CaptionDrawnButton(DrawnIcon::Plain, parent) {}
};

// The save button, with the star.
class EstrelaDrawnButton : public CaptionDrawnButton
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit EstrelaDrawnButton(QObject *parent = nullptr) : CaptionDrawnButton(DrawnIcon::Star, parent) {}
};

// The comment button, with the balloon: `quantidade` is a second name of `text`.
class BalaoDrawnButton : public CaptionDrawnButton
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString quantidade READ texto WRITE setQuantidade NOTIFY textoChanged)
public:
    explicit BalaoDrawnButton(QObject *parent = nullptr) : CaptionDrawnButton(DrawnIcon::Balloon, parent) {}
    void setQuantidade(const QString &text) { writeText(text); }
};

// The like button, with the heart: a count above 0 shows its whole part (NumberFormat, no
// grouping, no decimals) at full opacity; setText() shows anything else as it is, and the `text`
// setter shows the prompt in its place (the caption's opacity then stays as it was). The prompt becomes "Curtir" when
// the button is first shown, without being shown then.
class CoracaoDrawnButton : public CaptionDrawnButton
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY promptChanged)
public:
    static constexpr const char *kPrompt = "Curtir";
    // The drawing shows the caption quieter until a count raises it.
    static constexpr qreal kPromptOpacity = 0.7;

    explicit CoracaoDrawnButton(QObject *parent = nullptr);

    // The `text` setter: a count, or the prompt.
    void writeText(const QVariant &value) override;
    // Shows a count, or the value itself.
    Q_INVOKABLE void setText(const QVariant &value = QString());
    QString prompt() const { return m_prompt; }
    void setPrompt(const QString &prompt);

    // The count a value stands for, when it is above 0.
    static std::optional<double> countAboveZero(const QVariant &value);

signals:
    void promptChanged();

protected:
    void shownSteps() override;

private:
    // Shows a count above 0 and answers true; otherwise changes nothing and answers false.
    bool showCount(const QVariant &value);

    QString m_prompt;
};
