#pragma once

// Registers the app's view classes with their layouts (module Quelvo.Ui, same names).
void registerAppViews();
