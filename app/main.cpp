#include "engine/director/Director.h"
int main(){return 0;}
