// An outside WebSocket client for the echo route at the given URL. It prints one line for each thing that it sees.
const WebSocket = require('ws');
const { once } = require('events');

async function main() {
  const socket = new WebSocket(process.argv[2], ['chat', 'superchat']);
  socket.on('pong', (payload) => console.log(`pong ${payload}`));
  const echo = async (expected) => {
    const [data, isBinary] = await once(socket, 'message');
    console.log(`${isBinary ? 'binary' : 'text'} ${data.length} ${data.equals(expected) ? 'same' : 'DIFFERENT'}`);
  };

  await once(socket, 'open');
  console.log(`open ${socket.protocol}`);

  socket.send('斗地主');
  await echo(Buffer.from('斗地主'));

  for (const size of [0, 125, 126, 65535, 65536]) {
    const bytes = Buffer.from(Array.from({ length: size }, (_, i) => i * 7));
    socket.send(bytes);
    await echo(bytes);
  }

  socket.send('Hel', { fin: false });
  socket.ping('between');
  socket.send('lo');
  await echo(Buffer.from('Hello'));

  socket.close(1000);
  const [code] = await once(socket, 'close');
  console.log(`close ${code}`);
}

main();
