-- ============================================================================
-- POS TRANSACTION TABLE TEMPLATE (Master-Detail)
-- ============================================================================
-- Version: 1.0
-- Created: 2026-05-20
-- Updated: 2026-05-20
-- Description: Transaksi kasir (struk POS) dalam satu sesi kasir: header
--              berisi sesi, customer member, metode bayar, total, uang
--              diterima (bagian tunainya tersendiri) dan kembalian; item
--              berisi produk, qty, konversi satuan, harga, diskon dan PPN per
--              baris.
--              PERINGATAN: karena DROP TABLE ... CASCADE di bawah, menjalankan
--              ulang skrip ini mengosongkan tabel pos_transaction dan
--              pos_transaction_item dan diam-diam menghapus foreign key (dan
--              view) tabel lain yang merujuk ke keduanya: di katalog ini tidak
--              ada, tetapi tabel Anda sendiri bisa saja. Di database berisi
--              data, jangan jalankan ulang skrip ini; ubah tabel dengan ALTER
--              TABLE.
-- Schema: public
-- ============================================================================
--
-- ----------------------------------------------------------------------------
-- NOTES:
-- ----------------------------------------------------------------------------
-- Urutan pembuatan: master customer, payment_method, product dan uom serta
-- template pos_session harus sudah ada sebelum script ini dijalankan;
-- pos_transaction dibuat sebelum pos_transaction_item.
-- Urutan insert: sesi kasir harus open lebih dulu, lalu header struk, lalu
-- baris item hasil scan barcode.
--
-- Menghapus pos_transaction ikut menghapus semua itemnya (CASCADE), tetapi
-- struk yang sudah completed tidak pernah dihapus: batalkan lewat status
-- voided atau refunded agar nomor struk tetap berurutan untuk audit pajak.
-- Sesi, customer, metode bayar, produk dan uom yang sudah dipakai struk tidak
-- bisa dihapus (RESTRICT). customer_id boleh kosong untuk pembeli umum
-- (walk-in customer) yang tidak mendaftar sebagai member.
--
-- Relasi pos_transaction:
--   pos_session_id → pos_session.pos_session_id (RESTRICT, NOT NULL)
--   customer_id → customer.customer_id (RESTRICT, nullable)
--   payment_method_id → payment_method.payment_method_id (RESTRICT, NOT NULL)
--
-- Relasi pos_transaction_item:
--   pos_transaction_id → pos_transaction.pos_transaction_id (CASCADE, NOT NULL)
--   product_id → product.product_id (RESTRICT, NOT NULL)
--   uom_id → uom.uom_id (RESTRICT, NOT NULL)
-- ============================================================================

-- Drop tables if exists (in reverse order of dependencies)
DROP TABLE IF EXISTS pos_transaction_item CASCADE;
DROP TABLE IF EXISTS pos_transaction CASCADE;

-- ============================================================================
-- TRANSACTION TABLES
-- ============================================================================

-- ----------------------------------------------------------------------------
-- Table: pos_transaction (HEADER)
-- Description: Header struk kasir beserta pembayarannya
-- ----------------------------------------------------------------------------
CREATE TABLE pos_transaction (
    pos_transaction_id VARCHAR(36) PRIMARY KEY,
    receipt_number     VARCHAR(20) NOT NULL,
    transaction_at     TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    pos_session_id     VARCHAR(36) NOT NULL,
    customer_id        VARCHAR(36),
    payment_method_id  VARCHAR(36) NOT NULL,
    payment_reference  VARCHAR(50),
    subtotal           NUMERIC(15,2) NOT NULL DEFAULT 0,
    discount_amount    NUMERIC(15,2) NOT NULL DEFAULT 0,
    tax_amount         NUMERIC(15,2) NOT NULL DEFAULT 0,
    total_amount       NUMERIC(15,2) NOT NULL DEFAULT 0,
    paid_amount        NUMERIC(15,2) NOT NULL DEFAULT 0,
    cash_amount        NUMERIC(15,2) NOT NULL DEFAULT 0,
    change_amount      NUMERIC(15,2) NOT NULL DEFAULT 0,
    status             VARCHAR(20) NOT NULL DEFAULT 'held',
    void_reason        VARCHAR(500),
    notes              VARCHAR(255),
    created_at         TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by         VARCHAR(70),
    updated_at         TIMESTAMP,
    updated_by         VARCHAR(70),

    CONSTRAINT uq_pos_transaction_receipt_number UNIQUE (receipt_number),
    CONSTRAINT chk_pos_transaction_total_amount CHECK (total_amount >= 0),
    CONSTRAINT chk_pos_transaction_paid_amount CHECK (paid_amount >= 0),
    CONSTRAINT chk_pos_transaction_cash_amount CHECK (cash_amount >= 0),
    CONSTRAINT chk_pos_transaction_change_amount CHECK (change_amount >= 0),
    CONSTRAINT chk_pos_transaction_status CHECK (status IN ('held', 'completed', 'voided', 'refunded')),

    CONSTRAINT fk_pos_transaction_pos_session FOREIGN KEY (pos_session_id)
        REFERENCES pos_session(pos_session_id) ON DELETE RESTRICT,
    CONSTRAINT fk_pos_transaction_customer FOREIGN KEY (customer_id)
        REFERENCES customer(customer_id) ON DELETE RESTRICT,
    CONSTRAINT fk_pos_transaction_payment_method FOREIGN KEY (payment_method_id)
        REFERENCES payment_method(payment_method_id) ON DELETE RESTRICT
);

CREATE INDEX idx_pos_transaction_pos_session ON pos_transaction(pos_session_id);
CREATE INDEX idx_pos_transaction_customer ON pos_transaction(customer_id);
CREATE INDEX idx_pos_transaction_payment_method ON pos_transaction(payment_method_id);
CREATE INDEX idx_pos_transaction_at ON pos_transaction(transaction_at);
CREATE INDEX idx_pos_transaction_status ON pos_transaction(status);
CREATE INDEX idx_pos_transaction_payment_reference ON pos_transaction(payment_reference);

-- ----------------------------------------------------------------------------
-- Table: pos_transaction_item (DETAIL)
-- Description: Baris produk yang di-scan dalam satu struk kasir
-- ----------------------------------------------------------------------------
CREATE TABLE pos_transaction_item (
    pos_transaction_item_id VARCHAR(36) PRIMARY KEY,
    pos_transaction_id      VARCHAR(36) NOT NULL,
    line_no                 INTEGER NOT NULL,
    product_id              VARCHAR(36) NOT NULL,
    quantity                NUMERIC(15,2) NOT NULL,
    uom_id                  VARCHAR(36) NOT NULL,
    conversion_factor       NUMERIC(15,4) NOT NULL DEFAULT 1,
    unit_price              NUMERIC(15,2) NOT NULL DEFAULT 0,
    discount_amount         NUMERIC(15,2) NOT NULL DEFAULT 0,
    tax_code                VARCHAR(20),
    tax_percent             NUMERIC(5,2) NOT NULL DEFAULT 0,
    tax_amount              NUMERIC(15,2) NOT NULL DEFAULT 0,
    line_total              NUMERIC(15,2) NOT NULL DEFAULT 0,
    created_at              TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP,
    created_by              VARCHAR(70),
    updated_at              TIMESTAMP,
    updated_by              VARCHAR(70),

    CONSTRAINT uq_pos_transaction_item_line UNIQUE (pos_transaction_id, line_no),
    CONSTRAINT chk_pos_transaction_item_line_no CHECK (line_no > 0),
    CONSTRAINT chk_pos_transaction_item_quantity CHECK (quantity > 0),
    CONSTRAINT chk_pos_transaction_item_conversion_factor CHECK (conversion_factor > 0),
    CONSTRAINT chk_pos_transaction_item_unit_price CHECK (unit_price >= 0),
    CONSTRAINT chk_pos_transaction_item_discount CHECK (discount_amount >= 0),

    CONSTRAINT fk_pos_transaction_item_header FOREIGN KEY (pos_transaction_id)
        REFERENCES pos_transaction(pos_transaction_id) ON DELETE CASCADE,
    CONSTRAINT fk_pos_transaction_item_product FOREIGN KEY (product_id)
        REFERENCES product(product_id) ON DELETE RESTRICT,
    CONSTRAINT fk_pos_transaction_item_uom FOREIGN KEY (uom_id)
        REFERENCES uom(uom_id) ON DELETE RESTRICT
);

CREATE INDEX idx_pos_transaction_item_product ON pos_transaction_item(product_id);
CREATE INDEX idx_pos_transaction_item_uom ON pos_transaction_item(uom_id);

-- ============================================================================
-- END OF SCHEMA
-- ============================================================================

-- ============================================================================
-- CONTOH DATA
-- ============================================================================
--
-- Penjelasan kolom utama pos_transaction:
--   receipt_number    : nomor struk, format POS-YYYYMM-NNNN, unik
--   transaction_at    : waktu struk dibuat di terminal (WIB)
--   pos_session_id    : sesi kasir (shift) tempat struk dibuat; cabang dan
--                       kasir diambil dari sesi, tidak disalin ke struk
--   customer_id       : member yang menunjukkan kartu atau nomor HP; kosong
--                       untuk pembeli umum (walk-in)
--   payment_method_id : metode bayar struk (CASH, QRIS, DEBIT-CARD, ...);
--                       pada split payment metode bagian non-tunainya
--   payment_reference : nomor approval EDC atau referensi QRIS; kosong untuk
--                       tunai
--   subtotal          : jumlah line_total semua item
--   discount_amount   : diskon di level struk (voucher, diskon member),
--                       nominal
--   tax_amount        : PPN struk = jumlah tax_amount item
--   total_amount      : subtotal - discount_amount + tax_amount; yang harus
--                       dibayar
--   paid_amount       : jumlah yang diterima dari semua cara bayar; untuk
--                       non-tunai penuh sama dengan total_amount
--   cash_amount       : bagian paid_amount yang diterima tunai dan masuk laci;
--                       sisanya (paid_amount - cash_amount) dibayar lewat
--                       payment_method_id. CASH: sama dengan paid_amount;
--                       QRIS atau kartu penuh: 0
--   change_amount     : kembalian = paid_amount - total_amount; selalu
--                       diberikan tunai, jadi paling besar cash_amount
--   void_reason       : alasan void atau refund; wajib diisi untuk status
--                       voided dan refunded
--
-- Penjelasan kolom utama pos_transaction_item:
--   quantity, uom_id  : jumlah dan satuan jual; PCS untuk eceran, BOX untuk
--                       grosir
--   conversion_factor : isi satu uom_id dalam satuan dasar produk (BOX pulpen =
--                       12), disalin dari konversi produk saat baris dibuat;
--                       stok berkurang quantity x conversion_factor
--   unit_price        : harga jual per satuan uom_id dari master product saat
--                       scan
--   discount_amount   : potongan nominal untuk baris ini (promo item, harga
--                       coret)
--   tax_code          : kode pajak dari master tax, disalin dari
--                       product.tax_code saat scan (PPN12); kosong untuk
--                       barang yang tidak dikenai PPN
--   tax_percent       : tarif efektif atas harga yang dibekukan saat scan:
--                       11.00 untuk PPN12 (12% atas DPP 11/12, lihat catatan
--                       3 template tax)
--   tax_amount        : PPN baris = (line_total - bagian discount_amount
--                       header) x tax_percent / 100
--   line_total        : quantity x unit_price - discount_amount
--
-- Status workflow (header):
--   held      → keranjang masih disusun atau ditahan (customer belum bayar);
--               item boleh ditambah, diubah dan dihapus
--   completed → pembayaran diterima dan struk dicetak; stok berkurang dan
--               angka sesi kasir diperbarui
--   voided    → dibatalkan supervisor sebelum sesi ditutup, misalnya salah
--               scan; stok dan angka sesi dikembalikan
--   refunded  → barang dikembalikan dan uang dikembalikan penuh di sesi yang
--               sama
--
-- ----------------------------------------------------------------------------
-- Prasyarat data master (HARUS di-seed lebih dulu):
-- ----------------------------------------------------------------------------
--   pos_session    : SES-202605-0001
--   customer       : CUST-0003, CUST-0004
--   payment_method : CASH, QRIS, DEBIT-CARD
--   product        : SKU-ATK-0001, SKU-ATK-0002, SKU-ELK-0001, SKU-ELK-0002,
--                    SKU-MKN-0001
--   uom            : PCS, BOX
--
-- Tabel referensi contoh data (pos_transaction, sesi SES-202605-0001):
-- (kolom foreign key ditulis dengan kode master-nya, bukan UUID)
--
-- +-----------------+------------------+-----------+----------------+-----------+-----------------+------------+--------------+-------------+-------------+---------------+-----------+
-- | receipt_number  | transaction_at   | customer  | payment_method | subtotal  | discount_amount | tax_amount | total_amount | paid_amount | cash_amount | change_amount | status    |
-- +-----------------+------------------+-----------+----------------+-----------+-----------------+------------+--------------+-------------+-------------+---------------+-----------+
-- | POS-202605-0001 | 2026-05-04 09:15 | (kosong)  | CASH           |  20000.00 |            0.00 |    2200.00 |     22200.00 |    50000.00 |    50000.00 |      27800.00 | completed |
-- | POS-202605-0002 | 2026-05-04 10:02 | CUST-0003 | QRIS           | 385000.00 |            0.00 |   42350.00 |    427350.00 |   427350.00 |        0.00 |          0.00 | completed |
-- | POS-202605-0003 | 2026-05-04 11:30 | CUST-0004 | DEBIT-CARD     | 500000.00 |        10000.00 |   53900.00 |    543900.00 |   550000.00 |    50000.00 |       6100.00 | completed |
-- | POS-202605-0004 | 2026-05-04 13:45 | (kosong)  | CASH           |  65000.00 |            0.00 |    7150.00 |     72150.00 |        0.00 |        0.00 |          0.00 | voided    |
-- | POS-202605-0005 | 2026-05-04 13:47 | (kosong)  | CASH           | 195000.00 |            0.00 |   21450.00 |    216450.00 |   220000.00 |   220000.00 |       3550.00 | completed |
-- | POS-202605-0006 | 2026-05-04 14:20 | CUST-0003 | CASH           | 185000.00 |            0.00 |   20350.00 |    205350.00 |   210000.00 |   210000.00 |       4650.00 | refunded  |
-- | POS-202605-0007 | 2026-05-04 15:50 | (kosong)  | CASH           | 110000.00 |            0.00 |   12100.00 |    122100.00 |        0.00 |        0.00 |          0.00 | held      |
-- +-----------------+------------------+-----------+----------------+-----------+-----------------+------------+--------------+-------------+-------------+---------------+-----------+
--
-- Tabel referensi contoh data (pos_transaction_item):
--
-- +-----------------+---------+--------------+----------+-----+-------------------+------------+-----------------+-------------+------------+------------+
-- | pos_transaction | line_no | product      | quantity | uom | conversion_factor | unit_price | discount_amount | tax_percent | tax_amount | line_total |
-- +-----------------+---------+--------------+----------+-----+-------------------+------------+-----------------+-------------+------------+------------+
-- | POS-202605-0001 |       1 | SKU-ATK-0002 |     2.00 | PCS |            1.0000 |   10000.00 |            0.00 |       11.00 |    2200.00 |   20000.00 |
-- | POS-202605-0002 |       1 | SKU-ELK-0001 |     1.00 | PCS |            1.0000 |  185000.00 |            0.00 |       11.00 |   20350.00 |  185000.00 |
-- | POS-202605-0002 |       2 | SKU-ELK-0002 |     1.00 | PCS |            1.0000 |  225000.00 |        25000.00 |       11.00 |   22000.00 |  200000.00 |
-- | POS-202605-0003 |       1 | SKU-ATK-0001 |     2.00 | BOX |            1.0000 |  250000.00 |            0.00 |       11.00 |   53900.00 |  500000.00 |
-- | POS-202605-0004 |       1 | SKU-MKN-0001 |     1.00 | PCS |            1.0000 |   65000.00 |            0.00 |       11.00 |    7150.00 |   65000.00 |
-- | POS-202605-0005 |       1 | SKU-MKN-0001 |     3.00 | PCS |            1.0000 |   65000.00 |            0.00 |       11.00 |   21450.00 |  195000.00 |
-- | POS-202605-0006 |       1 | SKU-ELK-0001 |     1.00 | PCS |            1.0000 |  185000.00 |            0.00 |       11.00 |   20350.00 |  185000.00 |
-- | POS-202605-0007 |       1 | SKU-ATK-0002 |     1.00 | BOX |           12.0000 |  110000.00 |            0.00 |       11.00 |   12100.00 |  110000.00 |
-- +-----------------+---------+--------------+----------+-----+-------------------+------------+-----------------+-------------+------------+------------+
--
-- Semua baris memakai tax_code PPN12 dengan tax_percent 11.00. Pulpen
-- POS-202605-0007 dijual per BOX: stok berkurang 1.00 x 12.0000 = 12 PCS saat
-- struk completed.
--
-- Perhitungan POS-202605-0002: 185000.00 + (225000.00 - 25000.00) = 385000.00;
-- PPN baris 20350.00 + 22000.00 = 42350.00; total_amount = 427350.00, dibayar
-- pas lewat QRIS (payment_reference QRIS-260504-8812). Perhitungan
-- POS-202605-0003: subtotal 500000.00 - diskon member 10000.00 = 490000.00;
-- PPN baris (500000.00 - 10000.00) x 11% = 53900.00; total_amount =
-- 543900.00, dibayar split: 500000.00 lewat DEBIT-CARD (EDC approval 204518)
-- dan tunai 50000.00 (cash_amount), kembalian 50000.00 - (543900.00 -
-- 500000.00) = 6100.00.
-- POS-202605-0004 di-void karena salah scan dan diganti POS-202605-0005;
-- POS-202605-0006 di-refund (mouse tidak terdeteksi); POS-202605-0007 ditahan
-- (held) karena customer mengambil dompet. Ketujuhnya adalah struk pertama
-- sesi SES-202605-0001; total_sales sesi menjumlahkan semua struk completed.
--
-- ----------------------------------------------------------------------------
-- Catatan penting:
-- ----------------------------------------------------------------------------
-- 1. subtotal, tax_amount dan total_amount dihitung ulang dari item setiap
--    kali item berubah, dalam satu transaksi database; setelah completed,
--    struk dan itemnya tidak boleh diubah lagi.
-- 2. Saat status menjadi completed, aplikasi dalam satu transaksi database:
--    mengurangi stok produk di gudang cabang, memperbarui total_sales dan
--    expected_cash di pos_session, dan menandai struk siap dicetak.
-- 3. Harga di contoh belum termasuk PPN (PPN ditambahkan di atas harga jual),
--    sama seperti dokumen penjualan lain. Toko yang memasang harga termasuk
--    PPN memakai kode PPN12-INC: harga jual = harga / 1.11 dan PPN = harga -
--    harga jual (contoh di template tax).
-- 4. Aturan paid_amount >= total_amount, change_amount = paid_amount -
--    total_amount, cash_amount <= paid_amount dan change_amount <= cash_amount
--    melibatkan dua kolom atau lebih sehingga tidak ditulis sebagai CHECK;
--    validasi di aplikasi sebelum status completed. tax_amount header sama
--    dengan jumlah tax_amount item.
-- 5. Void hanya boleh selama sesi masih open dan perlu otorisasi supervisor;
--    refund setelah sesi ditutup dibuat sebagai sales_return, bukan dengan
--    mengubah struk lama.
-- 6. Penomoran POS-YYYYMM-NNNN diambil dari counter yang dikunci (SELECT ...
--    FOR UPDATE). Terminal yang bisa bekerja offline memesan blok nomor lebih
--    dulu agar nomor tidak bentrok saat sinkronisasi.
-- 7. Split payment dicatat dalam satu struk: bagian tunai di cash_amount, satu
--    metode non-tunai di payment_method_id dan payment_reference. Untuk jurnal
--    dan setoran, kas laci bertambah cash_amount - change_amount dan metode
--    non-tunai menerima paid_amount - cash_amount. Struk yang dibayar dengan
--    dua metode non-tunai (dua kartu, atau kartu dan QRIS) tidak bisa dicatat
--    di tabel ini: tolak di kasir, atau tambahkan tabel pembayaran per struk
--    (satu baris per metode) sebelum menerimanya.
-- ============================================================================
-- END OF EXAMPLE DATA
-- ============================================================================
