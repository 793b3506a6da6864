/*
 * Ties the small ad banner to the options menu: showing the menu hides it, hiding the menu brings
 * it back.
 */
#include "gameplay/world/OptionsMenuScript.hpp"

#include "ads/AdsManager.hpp"

namespace Gameplay {

void OptionsMenuScript::ShowOptionsMenu() { ZUV::ADS::AdsManager::HideSmallBanner(); }
void OptionsMenuScript::HideOptionsMenu() { ZUV::ADS::AdsManager::ShowSmallBanner(); }

}  // namespace Gameplay
