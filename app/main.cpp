#include "engine/log/Log.h"

int main() {
    engine::Log::Info("zeri {0}", ZERI_VERSION);
    return 0;
}
