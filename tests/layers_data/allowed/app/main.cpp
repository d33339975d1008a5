// The program may call every folder.
int ReadKey(int depth);
extern int Beeps;

int main() {
    return ReadKey(3) + Beeps;
}
