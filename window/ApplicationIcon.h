#pragma once

#include <QIcon>

// Every size of the application's icon that is built in.
QIcon applicationIcon();
