pragma Singleton
import QtQuick
import Quelvo.Core as Core

// The one source of the layouts' colours, sizes and themed pictures. It keeps the profile in force
// (read once, and again whenever Core.LayoutUtils announces a new one) and gives its values as QML
// colours and picture addresses. Colours that the theme profiles leave open are the named entries
// below the profile's values; a layout that needs a new colour adds an entry here, never a literal.
QtObject {
    id: theme

    // The profile in force.
    readonly property Core.LayoutUtilsCasca profile: Core.LayoutUtils.layoutAtual

    // A profile colour (0xRRGGBB) as a QML colour.
    function rgb(value: int): color {
        return Core.LayoutUtils.toColor(value)
    }
    // The packaged picture of a theme path (relative to the app's root, or beginning with "/").
    function picture(path: string): url {
        return "qrc:/Quelvo/Ui/" + path.replace(/^\/+/, "")
    }

    // The profile's values, under their own names.
    readonly property color getColorTutorialPageBackground: rgb(profile.getColorTutorialPageBackground)
    readonly property url imageMainLogo: picture(profile.imageMainLogo)
    readonly property url imageMainLogoQuelvo: picture(profile.imageMainQuelvo)
    readonly property color getAppBackgroundColor: rgb(profile.getAppBackgroundColor)
    readonly property color getAppButtonSignup: rgb(profile.getAppButtonSignup)
    readonly property color getActionBarBackgroundDefaultColor: rgb(profile.getActionBarBackgroundDefaultColor)
    readonly property color getActionBarFontDefaultColor: rgb(profile.getActionBarFontDefaultColor)
    readonly property color getActionBarButtonBackgroundDefaultColor: rgb(profile.getActionBarButtonBackgroundDefaultColor)
    readonly property color getAlertBackgroundDefaultColor: rgb(profile.getAlertBackgroundDefaultColor)
    readonly property color getAlertShadowBackgroundDefaulColor: rgb(profile.getAlertShadowBackgroundDefaulColor)
    readonly property url getIconeBusca: picture(profile.getIconeBusca)
    readonly property color getViewInicialBackgroundColor: rgb(profile.getViewInicialBackgroundColor)
    readonly property color getViewOfertasDetalhesBackgroundColor: rgb(profile.getViewOfertasDetalhesBackgroundColor)
    readonly property color getViewMenuBackgroundColor: rgb(profile.getViewMenuBackgroundColor)
    readonly property color getViewInicialLogoBackgroundColor: rgb(profile.getViewInicialLogoBackgroundColor)
    readonly property color getButtonFontDefaultColor: rgb(profile.getButtonFontDefaultColor)
    readonly property color getButtonBackgroundDefaultColor: rgb(profile.getButtonBackgroundDefaultColor)
    readonly property color getButtonBackgroundDownDefaultColor: rgb(profile.getButtonBackgroundDownDefaultColor)
    readonly property color getButtonFacebookFontColor: rgb(profile.getButtonFacebookFontColor)
    readonly property color getButtonFacebookBackgroundColor: rgb(profile.getButtonFacebookBackgroundColor)
    readonly property color getButtonFacebookDownBackgroundColor: rgb(profile.getButtonFacebookDownBackgroundColor)
    readonly property color getButtonFacebookDisabledBackgroundColor: rgb(profile.getButtonFacebookDisabledBackgroundColor)
    readonly property color getButtonMenuBorderColor: rgb(profile.getButtonMenuBorderColor)
    readonly property url getButtonMenuLogo: picture(profile.getButtonMenuLogo)
    readonly property url getButtonAdicionarLogo: picture(profile.getButtonAdicionarLogo)
    readonly property url getButtonMapLogo: picture(profile.getButtonMapLogo)
    readonly property url getButtonMapCheckLogo: picture(profile.getButtonMapCheckLogo)
    readonly property url getButtonRouteLogo: picture(profile.getButtonRouteLogo)
    readonly property url getButtonLocalLogo: picture(profile.getButtonLocalLogo)
    readonly property url getButtonVoltarLogo: picture(profile.getButtonVoltarLogo)
    readonly property url getButtonFacebookLogo: picture(profile.getButtonFacebookLogo)
    readonly property color getFontColorForDarkPages: rgb(profile.getFontColorForDarkPages)
    readonly property url getIconeBlogueiraFavoritada: picture(profile.getIconeBlogueiraFavoritada)
    readonly property url getIconeBlogueiraNFavoritada: picture(profile.getIconeBlogueiraNFavoritada)
    readonly property color getFontColorForLightPages: rgb(profile.getFontColorForLightPages)
    readonly property color getFontColorForTextInput: rgb(profile.getFontColorForTextInput)
    readonly property color getRendererMenuBackgroundColor: rgb(profile.getRendererMenuBackgroundColor)
    readonly property color getVerticalMenuBackgroundSelectedColor: rgb(profile.getVerticalMenuBackgroundSelectedColor)
    readonly property color getVerticalMenuBackgroundGradientStartColor: rgb(profile.getVerticalMenuBackgroundGradientStartColor)
    readonly property color getVerticalMenuBackgroundGradientEndColor: rgb(profile.getVerticalMenuBackgroundGradientEndColor)
    // The skin of list images.
    readonly property url getImageSkin: profile.getImageSkin

    // The application's own background: the page colour, until a retry dialog turns it grey.
    readonly property color applicationBackground: Core.PopupManager.applicationBackground

    // Sizes.
    readonly property real actionBarHeight: 84
    // The back button fills the action bar's height.
    readonly property real backButtonHeight: actionBarHeight
    // How long a dialog takes to fade in or out.
    readonly property int dialogFadeMs: 160

    // Colours the profiles leave open.
    readonly property color transparent: "transparent"
    // Text and drawn icons on light pages: titles and marks, and quieter notes.
    readonly property color titleInk: "#262626"
    readonly property color noteInk: "#8c8c8c"
    // The app's accent: the profile's button colour, on which text takes the dark-page colour.
    readonly property color accent: getButtonBackgroundDefaultColor
    readonly property color accentDown: getButtonBackgroundDownDefaultColor
    readonly property color textOnAccent: getFontColorForDarkPages
    // A light wash of the accent: soft discs, a pressed outlined button.
    readonly property color accentWash: Qt.rgba(accent.r, accent.g, accent.b, 0.14)
    // Controls that take no input.
    readonly property color disabledFill: "#e0e0e0"
    readonly property color disabledInk: "#9e9e9e"
    // The ring under a pressed action-bar button.
    readonly property color pressHighlight: "#f0ede8"
    // Shadows and covers.
    readonly property color actionBarShadow: "#14000000"
    readonly property color sideMenuShadow: "#22000000"
    readonly property color sideMenuScrim: "#000000"
    readonly property color modalCover: "#000000"
    // The waiting overlay: a veil over the app and the card that holds the gears.
    readonly property color waitingVeil: getAppBackgroundColor
    readonly property color waitingCard: getAppBackgroundColor
    readonly property color waitingCardBorder: "#eeeeee"
    // Text fields inside dialogs.
    readonly property color fieldBackground: getAppBackgroundColor
    readonly property color fieldBorder: "#dddddd"
    // The outline of the retry dialogs' first skin.
    readonly property color retryOutline: accent
    // Side-menu rows: the line between rows, and the mark of the selected row.
    readonly property color menuRowSeparator: Qt.rgba(1, 1, 1, 0.22)
    readonly property color menuSelectedMark: getFontColorForDarkPages
    readonly property color menuIconDisc: getAppBackgroundColor
    // The drawn logos and gears.
    readonly property color logoMark: accent
    readonly property color logoOnMark: getFontColorForDarkPages
    readonly property color logoInk: titleInk
    readonly property color gearsDark: "#4a4a4a"
    readonly property color gearsAccent: accent
    // The store badges of the about screen: a dark plate with light lettering.
    readonly property color storeBadgeFill: "#000000"
    readonly property color storeBadgeBorder: "#a6a6a6"
    readonly property color storeBadgeInk: "#ffffff"
    // The picture loader's progress range.
    readonly property color progressTrack: "#e4e4e4"
    readonly property color progressBar: accent
    // The media carousel: behind its pictures, and the swipe hints laid over the pictures.
    readonly property color carouselBackground: "#141414"
    readonly property color swipeHintInk: "#ffffff"
    readonly property color swipeHintInkSoft: Qt.rgba(1, 1, 1, 0.6)
    readonly property color swipeHintTrail: Qt.rgba(1, 1, 1, 0.35)
    readonly property color swipeHintShade: Qt.rgba(0, 0, 0, 0.42)
    readonly property color swipeHintMark: accent
    // The start picture's background, from the page colour into a wash of the accent.
    readonly property color splashTop: getAppBackgroundColor
    readonly property color splashBottom: Qt.tint(getAppBackgroundColor, accentWash)
    // The feed header: its bar, and the rim around its search box and magnifier.
    readonly property color headerBackground: getAppBackgroundColor
    readonly property color headerSearchRim: fieldBorder
    // The video feed: the play icon over a video's picture, and the backdrop of the full-screen player.
    readonly property color playDisc: Qt.rgba(0, 0, 0, 0.45)
    readonly property color playMark: "#ffffff"
    readonly property color videoBackdrop: "#000000"

    // Drawn symbols: outlines and marks, the filled looks, a faint body under an empty one, the
    // press highlight, the captions of the footer buttons, the disc of the circular buttons over a
    // picture and its highlight, the page dots, and the full grey tint of a disabled button.
    readonly property color symbolInk: titleInk
    readonly property color symbolFill: accent
    readonly property color symbolBody: Qt.rgba(titleInk.r, titleInk.g, titleInk.b, 0.05)
    readonly property color symbolPress: pressHighlight
    readonly property color symbolCaption: getFontColorForLightPages
    readonly property color roundButtonDisc: Qt.rgba(getAppBackgroundColor.r, getAppBackgroundColor.g, getAppBackgroundColor.b, 0.92)
    readonly property color roundButtonBorder: fieldBorder
    readonly property color roundButtonPress: accentWash
    readonly property color dotRing: noteInk
    readonly property color dotFill: accent
    readonly property color symbolDisabledTint: "#bcbcbc"

    // The post footer: its background, the title and the quieter time and "by" texts, and the blog
    // strip with the well and ring of the blog's picture.
    readonly property color footerBackground: getAppBackgroundColor
    readonly property color footerTitle: titleInk
    readonly property color footerNote: noteInk
    readonly property color footerStrip: getActionBarBackgroundDefaultColor
    readonly property color footerPictureWell: disabledFill
    readonly property color footerPictureRing: fieldBorder
    // The post page behind its web view: white, as the server's pages are.
    readonly property color postPageBackground: "#ffffff"

    // The comment screen: the comment box's backing and the comment cards in the edition's colours
    // (personality / network), the replies' cards on them and the author's disc.
    function commentBoxBackground(velisa: bool): color {
        return velisa ? "#f4e9e9" : "#ffffff"
    }
    function commentItemBackground(velisa: bool): color {
        return velisa ? "#f4e9e9" : "#dddddd"
    }
    readonly property color replyBackground: getAppBackgroundColor
    readonly property color commentAuthorDisc: accent

    // The registration form: its captions, the rings of its choices, and the birth-date callout's box.
    readonly property color formCaption: getFontColorForLightPages
    readonly property color choiceRing: fieldBorder
    readonly property color choiceMark: accent
    readonly property color calloutBackground: getAppBackgroundColor

    // The home grid: its page colour, the cards of its tiles, the gap between tiles, the height of a
    // tile's caption (the blogger's name and the star) and the note of an empty grid.
    readonly property color homePageBackground: "#aa832d"
    readonly property color homeTileCard: getAppBackgroundColor
    readonly property real homeGridGap: 12
    readonly property real homeTileCaptionHeight: 64
    readonly property color homeNoteInk: getFontColorForDarkPages
    // A tile's cell in a grid of that width: two to a row, inside a margin of half a gap.
    function homeTileWidth(gridWidth: real): real {
        return Math.floor((gridWidth - homeGridGap) / 2)
    }
    function homeTileHeight(gridWidth: real): real {
        return homeTileWidth(gridWidth) + homeTileCaptionHeight + homeGridGap
    }
    // The strip that stands in for the smart banner where no ad service runs.
    readonly property color adStandInBackground: "#3c3c3c"
    readonly property color adStandInBorder: "#5a5a5a"
    readonly property color adStandInInk: "#f2f2f2"
}
