// Harnoly: the church-year calendar. It takes no options of its own.
#include "ui/app_main.hpp"

int main(int argc, char** argv) { return harnoly::ui::run_app(argc, argv); }
