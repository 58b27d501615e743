#include "contentserver.h"
