#pragma once

#include <QLatin1String>

// The names of the app events: dispatched on the application object's dispatcher
// (quelvo::events(), RequestServiceHost::appEvents()) and listened to by name. Dispatch and listen
// with these constants, never with a literal; a new app event gets its name here.
namespace AppEvents {

// The side menu, the login sheet and the view stack.
inline constexpr QLatin1String kMenuAbrindo{"menuAbrindo"};
inline constexpr QLatin1String kMenuFechando{"menuFechando"};
inline constexpr QLatin1String kVouMudarDeView{"vouMudarDeView"};
inline constexpr QLatin1String kConstroiMenu{"constroiMenu"};
inline constexpr QLatin1String kAbreDenovoOiFrame{"AbreDenovoOiFrame"};

// The device check and the login gate's resumed share.
inline constexpr QLatin1String kAtualizaVisibleShare{"atualizaVisibleShare"};
inline constexpr QLatin1String kDarShare{"darShare"};

// The swipe hints: a media carousel changed its page, a feed changed its post. Both are dispatched
// only while the hints are not both done (TutorialUtils::acabou), and every carousel listens.
inline constexpr QLatin1String kScrollHorizontal{"scrollHorizontal"};
inline constexpr QLatin1String kScrollVertical{"scrollVertical"};

// The interstitial ad banner's ad call, counting fetch or answer failed (nobody listens).
inline constexpr QLatin1String kZicaDeBanner{"zicaDeBanner"};

// The request services' retry protocol.
inline constexpr QLatin1String kInternetTentarNovamente{"INTERNET_TENTARNOVAMENTE"};
inline constexpr QLatin1String kExibirPopupRetry{"EXIBIR_POPUP_RETRY"};
inline constexpr QLatin1String kInternetFuncionou{"INTERNET_FUNCIONOU"};

// A like, a comment or a save succeeded: every post footer follows them (the result events of events/).
inline constexpr QLatin1String kAcabeiDeCurtir{"acabei_de_curtir"};
inline constexpr QLatin1String kAcabeiDeComentar{"acabei_de_comentar"};
inline constexpr QLatin1String kAcabeiDeSalvar{"acabei_de_salvar"};

// The update notice of the session state and of the theme profiles, on their own dispatchers.
inline constexpr QLatin1String kPropertyChange{"propertyChange"};

} // namespace AppEvents
