#include "app/ILoginDialog.h"

#include "moc_ILoginDialog.cpp"
