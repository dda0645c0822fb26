#include "platform/randomsource.h"

#include <QRandomGenerator>

namespace tq {

namespace {

class SystemRandomSource final : public RandomSource {
public:
    SystemRandomSource() : m_generator(QRandomGenerator::securelySeeded()) {}
    int inRange(int low, int high) override {
        if (high <= low)
            return low;
        return int(m_generator.bounded(qint64(low), qint64(high) + 1));
    }
    double rnd() override { return m_generator.generateDouble(); }

private:
    QRandomGenerator m_generator;
};

SystemRandomSource& systemSource() {
    static SystemRandomSource source;
    return source;
}

} // namespace

RandomSource*& installedRandomSource() {
    static RandomSource* installed = nullptr;
    return installed;
}

RandomSource& randomSource() {
    RandomSource* installed = installedRandomSource();
    return installed ? *installed : systemSource();
}

} // namespace tq
