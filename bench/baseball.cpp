#include "BenchMain.h"
#include "engine/sports/baseball/Install.h"
int main(int argc, char** argv) {
    VexoEngine20::InstallBaseball();
    return VexoBench::Run(argc, argv);
}
