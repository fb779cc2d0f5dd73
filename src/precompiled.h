// The precompiled header of the libraries below the window layer. Every compile loads it, so it
// holds only the Qt and standard headers that most files use: a header of whole Qt modules costs
// more to load than it saves.
#pragma once
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
