// Program block of the timetable editor.
#include "apps/plan_start.h"

int main(int argc, char** argv) { return plan_start(argc, argv); }
