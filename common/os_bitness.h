#pragma once

// 64 when the program's process runs under WOW64, else 32.
int OsBitness();
