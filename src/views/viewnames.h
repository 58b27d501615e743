#pragma once

#include <QLatin1String>

// The view class names registered in appviews.cpp: push, compare and remember screens by these,
// never by a literal. Each is its class's own name (the registry checks it).
namespace ViewNames {

inline constexpr QLatin1String kViewQuelvoHome{"ViewQuelvoHome"};
inline constexpr QLatin1String kViewVelisaTutorial{"ViewVelisaTutorial"};
inline constexpr QLatin1String kViewVelisaFotos{"ViewVelisaFotos"};
inline constexpr QLatin1String kViewTampa{"ViewTampa"};
inline constexpr QLatin1String kViewLogin{"ViewLogin"};
inline constexpr QLatin1String kViewUsuarioCadastro{"ViewUsuarioCadastro"};
inline constexpr QLatin1String kViewVelisaVideos{"ViewVelisaVideos"};
inline constexpr QLatin1String kViewQuelvoBlogueiras{"ViewQuelvoBlogueiras"};
inline constexpr QLatin1String kViewSobre{"ViewSobre"};
inline constexpr QLatin1String kViewSobreVelisa{"ViewSobreVelisa"};
inline constexpr QLatin1String kComentarios{"Comentarios"};
inline constexpr QLatin1String kViewVelisaHtmlRenderer{"ViewVelisaHtmlRenderer"};
inline constexpr QLatin1String kViewRecuperarSenha{"ViewRecuperarSenha"};

// The navigation data's field that tells a screen where it was opened from.
inline constexpr QLatin1String kVisaoSalvo{"visao_salvo"};

} // namespace ViewNames
